#include <cstdlib>

#include "formats/fg5_package.h"
#include "formats/fuzz/exercises.h"
#include "services/files.h"

using namespace tessmark;
using namespace fixtures;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const int device : {101, 106}) {
        for (auto kind : {ExtractFG5::PartKind::Firmware, ExtractFG5::PartKind::CurrencyDataset}) {
            const PrivateFolder folder;
            attempt([&] {
                const QString path = ExtractFG5::ExtractComponent(
                    {data, size}, device, kind, folder, unattended_context().prompts());
                if (!path.isEmpty() && Global::FolderOfPath(path) != folder.path()) {
                    std::abort();
                }
            });
        }
    }
    return 0;
}
