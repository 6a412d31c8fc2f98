#include "formats/encryption_message.h"
#include "formats/fuzz/exercises.h"

using namespace tessmark;
using namespace fixtures;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    EncryptionReply reply(2000);
    reply.receive(input.slice(0, input.length() / 2));
    reply.receive(input.from(input.length() / 2));
    if (reply.state() == EncryptionReply::State::Complete) {
        reply.file();
    }
    return 0;
}
