#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "simulator/octets.h"

namespace tessmark::sim {

/// Generated files, by their names relative to a folder.
using Files = std::map<std::string, Bytes>;

/// Makes the folder if need be. Throws when a file cannot be written.
void write_files(const std::filesystem::path& folder, const Files& files);

}  // namespace tessmark::sim
