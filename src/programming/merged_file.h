#pragma once

#include <optional>
#include <vector>

#include "formats/currency_holders.h"
#include "gxphost/session.h"
#include "programming/file_directory.h"

/// A merged currency file ("dl1") holds one dataset in the forms that the older validators need.
namespace tessmark::programming {

/// How the dataset stores its faces: "TUBE" or "SPF".
QString section_kind(const DirectoryEntry& section);

/// The sections of a merged file. Empty, which the user is told, unless all are older datasets
/// with one dataset number.
std::vector<Summary> InitMerge(const FileDirectory& merged, Prompts& prompts);

/// The index of the section for the attached validator. The user decides when several fit. Empty
/// when they cancel or none fits, which is reported. The running handler must hold the port lease.
std::optional<std::size_t> GetValType(Session& session, const FileDirectory& merged);

}  // namespace tessmark::programming
