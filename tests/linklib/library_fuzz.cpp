#include <cstdlib>

#include "base/download_header.h"
#include "linklib/library.h"
#include "support/fuzz_files.h"
#include "support/fuzzing.h"
#include "terminal/test_terminal.h"

using namespace tessmark;
using namespace tessmark::link;
using tessmark::test::require;

namespace {

constexpr int kPort = 3;

}  // namespace

/// The input is a download file. The library checks it against its header before it asks for the
/// port, and without a port no download begins and nothing is read beyond the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TestTerminal terminal;
    terminal.map_as(kPort);
    Library library;
    library.link().set_messages(false);
    // The port opens at once, and then refuses a speed of 0: no download can begin.
    library.link().port().set_baud(0);
    const QString path = test::put_file("download.bin", {data, size});
    const std::string file = path.toStdString();
    for (const auto source : {DownloadSource::File, DownloadSource::RamFile}) {
        require(library.download_file(file.c_str(), source, kPort) > DOWNLOAD_COMPLETE);
    }
    // A caller's array is as long as its header says, and holds at least a header.
    Bytes image(data, data + size);
    image.resize(std::max<std::size_t>(size, NewerHeader::kSize));
    const std::size_t claimed = claimed_size(image.data());
    if (claimed <= size) {
        image.resize(std::max<std::size_t>(claimed, NewerHeader::kSize));
        require(library.download_array(image.data(), kPort) > DOWNLOAD_COMPLETE);
    }
    return 0;
}
