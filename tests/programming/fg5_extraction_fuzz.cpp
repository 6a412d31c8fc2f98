#include "formats/fixtures/small_files.h"
#include "programming/fg5_extraction.h"
#include "services/files.h"
#include "support/fuzzing.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::DeviceRun;
using tessmark::test::require;

namespace {

/// A package with a firmware and a dataset for each kind of ZR60.
const QString& package() {
    static const PrivateFolder folder;
    static const QString path = [] {
        const QString file = folder.file("package.fg5");
        write_file_atomically(
            file, fixtures::fg5({{1, 1, 101, "", "ZR6035200MDB003", "standard firmware"},
                                 {2, 0, 101, "EUR01234", "", "standard dataset"},
                                 {1, 1, 105, "", "ZR6035200MDB003", "SD firmware"},
                                 {2, 0, 105, "EUR01234", "", "SD dataset"},
                                 {1, 1, 106, "", "ZR6035200MDB003", "ZT firmware"},
                                 {2, 0, 106, "USD01005", "", "ZT dataset"}}));
        return file;
    }();
    return path;
}

/// What opening a package asks the validator, before and after the programming job's enquiry. The
/// path and the kind change only when a part has been written into the folder.
void extract(DeviceRun& run) {
    const PrivateFolder folder;
    QString path = package();
    auto kind =
        run.choose(2) == 0 ? ExtractFG5::PartKind::Firmware : ExtractFG5::PartKind::CurrencyDataset;
    const auto extraction =
        run.choose(2) == 0 ? ExtractFG5::ExtractForDevice(run.session, path, kind, folder)
                           : ExtractFG5::extract_after_enquiry(run.session, path, kind, folder);
    require((extraction == ExtractFG5::Extraction::Done) ==
            (path != package() && Global::FolderOfPath(path) == folder.path()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    DeviceRun::record_if_asked(extract, {{"zr60_firmware", {.model = Model::ZR60}},
                                         {"zr60_dataset", {.model = Model::ZR60}, {1}},
                                         {"zr60_after_enquiry", {.model = Model::ZR60}, {0, 1}}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, extract);
}
