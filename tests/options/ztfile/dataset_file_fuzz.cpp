#include "options/ztfile/dataset_file.h"
#include "support/fuzz_files.h"
#include "support/fuzzing.h"

using namespace tessmark;
using tessmark::test::require;

namespace {

/// Loads the file and puts its fields back, as the editor does before a save. Empty for a file
/// that it refuses.
std::optional<zt::ZTSettingsRecord> load(ByteView file, Prompts& prompts) {
    try {
        auto record = zt::LoadZTFileData(test::put_file("dataset.zt1", file), prompts);
        if (record) {
            zt::lists_interfaces(*record);
            zt::offers_interface(*record, "MDB");
            zt::offers_pulses(*record);
            zt::write_back_file(*record);
        }
        return record;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

/// The input is a ZT dataset file. One that the editor opens is saved unchanged at its own size,
/// and the saved file opens again and saves the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::Nobody nobody;
    static const auto crc = Global::LoadCrcTable(TESSMARK_PROGRAM_DIR, nobody);
    require(crc.has_value());
    const auto record = load({data, size}, nobody);
    if (!record) {
        return 0;
    }
    const Bytes saved = zt::sealed_file(*record, *crc);
    require(saved.size() == size);
    const auto reopened = load(saved, nobody);
    require(reopened.has_value());
    require(reopened->FileVersion == record->FileVersion);
    require(zt::sealed_file(*reopened, *crc) == saved);
    return 0;
}
