#include <array>

#include "programming/file_directory.h"
#include "support/fuzz_files.h"
#include "support/fuzzing.h"

using namespace tessmark;
using namespace tessmark::programming;
using tessmark::test::require;

namespace {

/// The names under which the programming windows open files.
constexpr std::array<const char*, 8> kNames{"file.zr5", "file.zr3", "file.fg3", "file.fg4",
                                            "file.fg5", "file.dl1", "file.zt1", "file.czt"};

}  // namespace

/// The first byte picks the file's name and the rest is the file. Every member that the directory
/// lists begins within the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static test::Nobody nobody;
    static const Environment environment(
        {.program = TESSMARK_PROGRAM_DIR, .configuration = test::fuzz_folder().path()}, nobody);
    const ByteView file(data + 1, size - 1);
    const QString path = test::put_file(kNames.at(data[0] % kNames.size()), file);

    const auto directory = Global::ReadMergedFileDirectory(environment, path);
    if (!directory) {
        return 0;
    }
    require(!directory->entries.empty());
    directory->holds_only_datasets();
    for (const DirectoryEntry& entry : directory->entries) {
        require(entry.file != nullptr && entry.offset >= 0 && entry.offset < file.length());
        entry.version();
        entry.target.name();
    }
    return 0;
}
