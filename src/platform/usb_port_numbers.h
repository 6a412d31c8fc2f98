#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/api.h"

namespace tessmark {

struct UsbPortNumbers {
    std::vector<int> numbers;
    /// Why a number handed out now could not be stored, so that it may change; none when all are.
    std::error_code failure;
};

/// The port number of each USB port that is present, given by a text that identifies it.
/// `file` remembers the numbers handed out. When all are taken, a newcomer gets the number of a
/// port that is absent, or 0 if there is none.
TESSMARK_PLATFORM_API UsbPortNumbers usb_port_numbers(const std::vector<std::string>& identities,
                                                      const std::filesystem::path& file);

/// The user's own such file. Empty for a user without a home.
std::filesystem::path usb_port_numbers_file();

}  // namespace tessmark
