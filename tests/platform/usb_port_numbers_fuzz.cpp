#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/usb_port_numbers.h"
#include "support/fuzzing.h"

using namespace tessmark;
using tessmark::test::require;

namespace {

/// A folder of the run's own, gone at its end.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "usb-ports-XXXXXX");
        path = ::mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

/// The identities as discovery makes them: distinct, each behind the device's vendor, product
/// and interface, with text of the device's choosing.
std::vector<std::string> identities_of(std::string_view list) {
    std::vector<std::string> identities;
    while (!list.empty() && identities.size() < 300) {
        const auto end = std::min(list.find('\0'), list.size());
        std::string identity = "0403:6001:00:" + std::string(list.substr(0, end));
        while (std::count(identities.begin(), identities.end(), identity) != 0) {
            identity += '+';
        }
        identities.push_back(identity);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return identities;
}

}  // namespace

/// The input is the list of the ports that are present, up to two zero bytes, and then the file of
/// the numbers given out before. Each port has a number of its own, and keeps it the next time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = std::min(input.find(std::string_view("\0\0", 2)), input.size());
    const std::vector<std::string> identities = identities_of(input.substr(0, split));
    const std::filesystem::path file = folder.path / "usb-ports";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << input.substr(std::min(split + 2, input.size()));

    const std::vector<int> numbers = usb_port_numbers(identities, file).numbers;
    require(numbers.size() == identities.size());
    std::set<int> given;
    for (const int number : numbers) {
        require(number == 0 || (number >= 5 && number <= 255));
        require(number == 0 || given.insert(number).second);
    }
    require(usb_port_numbers(identities, file).numbers == numbers);
    return 0;
}
