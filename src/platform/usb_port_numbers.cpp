#include "platform/usb_port_numbers.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/descriptor.h"
#include "platform/user_state_folder.h"

namespace tessmark {
namespace {

constexpr int kFirstUsbPort = 5;
constexpr int kLastUsbPort = 255;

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

/// A failure only costs the memory of the numbers, so it is not reported.
void write_owners(const std::filesystem::path& file, const Owners& owners) {
    const auto draft = std::filesystem::path(file).concat(".new");
    std::ofstream lines(draft);
    for (const auto& [number, identity] : owners) {
        lines << number << ' ' << identity << '\n';
    }
    lines.close();
    std::error_code ignored;
    if (lines) {
        std::filesystem::rename(draft, file, ignored);
    }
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

std::vector<int> usb_port_numbers(const std::vector<std::string>& identities,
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
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    const bool locked = folder.is_open() && ::flock(folder.get(), LOCK_EX) == 0;

    const Owners stored = read_owners(file);
    Owners owners = stored;
    std::vector<int> numbers;
    for (const std::string& identity : present) {
        numbers.push_back(number_for(identity, owners, present));
        if (numbers.back() != 0) {
            owners[numbers.back()] = identity;
        }
    }
    if (locked && owners != stored) {
        write_owners(file, owners);
    }
    return numbers;
}

std::filesystem::path usb_port_numbers_file() {
    const std::filesystem::path folder = user_state_folder();
    return folder.empty() ? folder : folder / "usb-ports";
}

}  // namespace tessmark
