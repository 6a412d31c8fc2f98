/*
 * Feeds arbitrary bytes to the frame parser and to the functions that turn packets into log text.
 * An accepted packet must fit a frame, and the same parser, in whatever state the input left it,
 * must then take a well-formed packet. A broken rule aborts, which the fuzzer records as a crash.
 */
#include <algorithm>
#include <cstdlib>

#include "linklib/codec/frame.h"
#include "linklib/codec/packet_text.h"

using namespace tessmark;
using namespace tessmark::link;

namespace {

/// Whatever came before, a clean packet after one idle byte is received intact.
void check_recovery(FrameParser& parser, ByteView data) {
    // If the input ended in 0x7F, the frame's own start byte would otherwise read as the second
    // half of a doubled 0x7F.
    parser.feed(0);
    const Frame frame(kSequenceBit, data);
    bool received = false;
    for (const std::uint8_t byte : frame.wire_bytes()) {
        if (parser.feed(byte)) {
            received = parser.data().to_bytes() == data.to_bytes();
        }
    }
    if (!received) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    FrameParser parser;
    for (const std::uint8_t byte : input) {
        if (parser.feed(byte)) {
            if (!fits_frame(parser.data())) {
                std::abort();
            }
            received_packet_text({parser.packet()}, true);
        }
    }
    // The raw input goes in as a packet too, so the text functions must cope with lengths that do
    // not match the bytes present.
    sent_packet_text({input});
    received_packet_text({input}, true);
    if (size != 0) {
        // The parser is handed over without a reset, and the data is cut to what one frame can
        // carry.
        check_recovery(parser, {data, std::min<std::size_t>(size, gxp::kMaxDataLength)});
    }
    return 0;
}
