// What it costs to open and checksum a file, and how that grows with the members of a group.

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "formats/fixtures/small_files.h"
#include "formats/fixtures/unattended.h"
#include "formats/merge_file.h"
#include "services/files.h"

using namespace tessmark;
using namespace fixtures;

namespace {

constexpr int kFileSize = 4 << 20;
constexpr int kRuns = 15;
constexpr double kLimit = 2;

/// The fastest run, which is the one least disturbed by other work.
double seconds_for(const std::function<void()>& work) {
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

void check_members(bool opened, const PRVMergeFile& group) {
    for (int i = 1; opened && i <= group.NumFiles(); ++i) {
        opened = group.DownloadFile(i)->CheckChecksum();
    }
    if (!opened) {
        throw std::runtime_error("the file was refused");
    }
}

double seconds_to_open_and_check(ByteView bytes) {
    const PrivateFolder folder;
    write_file_atomically(folder.file("input"), bytes);
    return seconds_for([&] {
        PRVMergeFile group(unattended_context());
        check_members(group.OpenFile(folder.file("input")), group);
    });
}

/// Opens a concatenation as `count` equal groups and keeps them all. Whatever the count, the same
/// memory is touched, so that caches and page faults do not pass for a cost of the group's size.
double seconds_as_groups(ByteView members, int count) {
    const std::int64_t size = members.length() / count;
    return seconds_for([&] {
        std::deque<PRVMergeFile> groups;
        for (int i = 0; i < count; ++i) {
            PRVMergeFile& group = groups.emplace_back(unattended_context());
            check_members(group.OpenArray(members.slice(i * size, size)), group);
        }
    });
}

/// A newer download file, filled up to kFileSize and sealed again.
Bytes enlarged(Bytes file) {
    append(file, noise(kFileSize - std::ssize(file)));
    ByteEditor image(file);
    image.set_be32(17, kFileSize - 128 - image.be32(7));
    image.set_le16(27, slow_crc(image.from(128)));
    return file;
}

Bytes encrypted_cr5() {
    Bytes file = cr5();
    file[127] = 1;
    return file;
}

Bytes concatenation_of(int members) {
    const Bytes member = cr5();
    Bytes file;
    for (int i = 0; i < members; ++i) {
        append(file, member);
    }
    return file;
}

bool report(std::string_view what, double ratio) {
    fmt::print("{:<62}{:5.2f} (at most {})\n", what, ratio, kLimit);
    return ratio <= kLimit;
}

}  // namespace

int main() {
    const Bytes bytes = noise(kFileSize);
    volatile std::uint16_t sink = 0;
    const double bare_pass = seconds_for([&] { sink = crc16(kGxpCrcTable, bytes, sink); });

    const std::pair<std::string_view, Bytes> files[] = {{"firmware", newer_firmware(10, "ZR60")},
                                                        {"zt1", zt1()},
                                                        {"encrypted cr5", encrypted_cr5()}};
    bool within = true;
    for (const auto& [kind, file] : files) {
        within &= report(fmt::format("open and check a 4 MiB {} / one bare CRC pass", kind),
                         seconds_to_open_and_check(enlarged(file)) / bare_pass);
    }
    const Bytes members = concatenation_of(1024);
    within &= report("1024 members in one group / in 16 groups of 64",
                     seconds_as_groups(members, 1) / seconds_as_groups(members, 16));
    return within ? 0 : 1;
}
