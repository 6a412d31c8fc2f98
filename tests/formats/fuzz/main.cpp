// Writes the seeds of the file format fuzz targets into the corpus folder that it is given.

#include <utility>

#include "formats/encryption_message.h"
#include "formats/fixtures/small_files.h"
#include "services/files.h"

int main(int argc, char** argv) {
    using namespace tessmark;
    using namespace fixtures;
    if (argc != 2) {
        return 1;
    }
    const Bytes firmware = newer_firmware(10, "ZR6035200MDB003");
    const std::pair<const char*, Bytes> seeds[] = {
        {"download_file", cr3()},
        {"download_file", cr5()},
        {"download_file", zt1()},
        {"download_file", firmware},
        {"download_file", older_firmware()},
        {"concatenation", joined({firmware, cr3(), firmware})},
        {"fg3", fg3({firmware, firmware})},
        {"fg4", fg4({firmware, zt1()})},
        {"fg5", fg5({{1, 1, 101, "", "ZR6035200MDB003", "a"},
                     {1, 3, 100, "", "GROUP", "b"},
                     {2, 0, 100, "EUR01234", "", "c"},
                     {4, 0, 106, "USD01005", "ZT", "d"}})},
        {"zr3_dataset", cr3(1)},
        {"zr3_dataset", cr3(4)},
        {"zr5_dataset", cr5()},
        {"zt_dataset", czt()},
        {"zt_dataset", zt1()},
        {"encryption_reply", BuildRequest({.file_type = "RAM:ERROR=3"}, noise(16))},
        // The first byte picks the name of the file: zr5, zr3, fg3, fg4, fg5, dl1, zt1 or czt.
        {"file_directory", joined({Bytes{0}, firmware})},
        {"file_directory", joined({Bytes{1}, older_firmware()})},
        {"file_directory", joined({Bytes{2}, fg3({firmware, firmware})})},
        {"file_directory", joined({Bytes{3}, fg4({firmware, zt1()})})},
        {"file_directory", joined({Bytes{5}, cr5()})},
        {"file_directory", joined({Bytes{6}, zt1()})},
        {"dataset_file", zt1()},
        {"library", firmware},
        {"library", older_firmware()},
        {"library", cr3()},
    };
    int number = 0;
    for (const auto& [target, bytes] : seeds) {
        write_file_atomically(QString("%1/%2_fuzz/seed%3").arg(argv[1], target).arg(++number),
                              bytes);
    }
}
