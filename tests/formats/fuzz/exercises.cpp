#include "formats/fuzz/exercises.h"

#include "formats/merge_file.h"

namespace tessmark::fixtures {
namespace {

/// Writing there runs all the work of a save without the cost of a disk.
constexpr char kNowhere[] = "/dev/null/file";

}  // namespace

void exercise_dataset(DownloadDS& dataset, ByteView input) {
    attempt([&] { dataset.OpenArray(input); }, [&] { dataset.validator(); },
            [&] { dataset.BDType(); }, [&] { dataset.DefaultFileName(); },
            [&] { dataset.ValidChecksum(); }, [&] { dataset.CCNETCurrency(0); },
            [&] { dataset.ID003Country(); }, [&] { dataset.FaceName(dataset.NumberOfFaces()); },
            [&] { dataset.FacePosition(1); }, [&] { dataset.SaveFace(1, kNowhere); },
            [&] { dataset.WriteFile(kNowhere); }, [&] { dataset.set_DatasetIssue("7"); },
            [&] { dataset.set_validator("ZR4"); }, [&] { dataset.MoveChannel(2, 16); },
            [&] { dataset.InhibitChannel(1, true); },
            [&] { dataset.SetCCNetInfo(16, 20, 100, 2, 0, "EUR"); },
            [&] { dataset.set_DSPTable(20, 1); }, [&] { dataset.AddFace("", "NEW", 3, 4); },
            [&] { dataset.ResetChecksum(); }, [&] { dataset.WriteFile(kNowhere); });
}

void exercise_download_file(PRVDownloadFile& file) {
    int unit_code = 12;
    attempt([&] { file.Version(); }, [&] { file.CheckChecksum(); },
            [&] { file.IsValidatorSupported("ZR60SD", unit_code); },
            [&] {
                if (const PRVFirmwareFile* firmware = file.Firmware()) {
                    firmware->Interface(firmware->NumberofInterfaces());
                }
            });
}

void exercise_group(ByteView input, std::string_view magic) {
    Bytes bytes = input.to_bytes();
    PRVMergeFile group(unattended_context());
    attempt([&] { ByteEditor(bytes).set_bytes(0, bytes_of(magic)); },
            [&] { group.OpenArray(bytes); });
    for (int i = 1; i <= group.NumFiles(); ++i) {
        exercise_download_file(*group.DownloadFile(i));
    }
}

}  // namespace tessmark::fixtures
