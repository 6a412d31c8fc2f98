#include "platform/usb_port_numbers.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/descriptor.h"
#include "platform/disk_sync.h"
#include "platform/user_state_folder.h"

namespace tessmark {
namespace {

constexpr int kFirstUsbPort = 5;
constexpr int kLastUsbPort = 255;
/// Narrowed by the user's umask, as for any file that the user makes.
constexpr mode_t kEveryoneMayRead = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

using Owners = std::map<int, std::string>;

Owners read_owners(const std::filesystem::path& file) {
    Owners owners;
    std::ifstream lines(file);
    int number = 0;
    for (std::string identity; lines >> number && std::getline(lines >> std::ws, identity);) {
        if (number >= kFirstUsbPort && number <= kLastUsbPort) {
            owners[number] = identity;
        }
    }
    return owners;
}

std::error_code last_error() {
    return {errno, std::system_category()};
}

std::error_code write_fully(int descriptor, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        if (result < 0 && errno != EINTR) {
            return last_error();
        }
        written += std::max<ssize_t>(result, 0);
    }
    return {};
}

/// Replaces the file in one step, or leaves it as it was and returns the system's reason.
std::error_code write_owners(const std::filesystem::path& file, const Owners& owners) {
    std::string text;
    for (const auto& [number, identity] : owners) {
        text += std::to_string(number) + ' ' + identity + '\n';
    }
    const auto draft = std::filesystem::path(file).concat(".new");
    std::error_code error;
    {
        const Descriptor lines(
            ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kEveryoneMayRead));
        error = lines.is_open() ? write_fully(lines.get(), text) : last_error();
        if (!error && lines.is_open()) {
            error = sync_to_disk(lines.get());
        }
    }
    if (!error) {
        std::filesystem::rename(draft, file, error);
    }
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
    }
    return error;
}

int number_for(const std::string& identity, const Owners& owners,
               const std::vector<std::string>& present) {
    for (const auto& [number, owner] : owners) {
        if (owner == identity) {
            return number;
        }
    }
    for (int number = kFirstUsbPort; number <= kLastUsbPort; ++number) {
        if (!owners.contains(number)) {
            return number;
        }
    }
    for (const auto& [number, owner] : owners) {
        if (std::find(present.begin(), present.end(), owner) == present.end()) {
            return number;
        }
    }
    return 0;
}

}  // namespace

UsbPortNumbers usb_port_numbers(const std::vector<std::string>& identities,
                                const std::filesystem::path& file) {
    if (identities.empty()) {
        return {};
    }
    // Part of an identity is text that the device chose, and the file has one to a line. Two that
    // the change makes alike must still get two numbers.
    std::vector<std::string> present;
    for (std::string identity : identities) {
        std::replace_if(
            identity.begin(), identity.end(), [](char c) { return c == '\n' || c == '\r'; }, '?');
        while (std::find(present.begin(), present.end(), identity) != present.end()) {
            identity += '+';
        }
        present.push_back(std::move(identity));
    }
    UsbPortNumbers result;
    std::filesystem::create_directories(file.parent_path(), result.failure);
    const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    const bool locked = folder.is_open() && ::flock(folder.get(), LOCK_EX) == 0;
    if (!result.failure && !locked) {
        result.failure = last_error();
    }

    const Owners stored = read_owners(file);
    Owners owners = stored;
    for (const std::string& identity : present) {
        result.numbers.push_back(number_for(identity, owners, present));
        if (result.numbers.back() != 0) {
            owners[result.numbers.back()] = identity;
        }
    }
    if (owners == stored) {
        result.failure.clear();
    } else if (locked) {
        result.failure = write_owners(file, owners);
    }
    return result;
}

std::filesystem::path usb_port_numbers_file() {
    const std::filesystem::path folder = user_state_folder();
    return folder.empty() ? folder : folder / "usb-ports";
}

}  // namespace tessmark
