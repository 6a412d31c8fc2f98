/*
 * Plays the part of the PRVGXPProc library, so that host code can run its exchanges from a script
 * of replies. Opening a port and testing the slave keys always succeed in play, the key functions
 * fill the key record without any real arithmetic, and GXPSendCommand takes the next reply from
 * the script. While recording, GXPSendCommand calls the real library and appends what came back.
 * Callers reach the functions by name, through the table at the end.
 */
#include <algorithm>

#include "standins/prvgxpproc/prvgxpproc.h"
#include "support/fuzzing/scripted_line.h"

namespace tessmark::test::line {
namespace {

constexpr std::string_view kLibrary = "PRVGXPProc";

std::int32_t open_port(EGXPCommandRecord* /*record*/) {
    return 1;
}

std::int32_t OpenGXPComPort(EGXPCommandRecord* record) {
    TESSMARK_PLAY(kLibrary, OpenGXPComPort, record);
    return open_port(record);
}

std::int32_t OpenGXPComPortUSB(EGXPCommandRecord* record) {
    TESSMARK_PLAY(kLibrary, OpenGXPComPortUSB, record);
    return open_port(record);
}

std::int32_t OpenGXPComPort2(EGXPCommandRecord* record) {
    TESSMARK_PLAY(kLibrary, OpenGXPComPort2, record);
    return open_port(record);
}

void CloseGXPComPort() {
    TESSMARK_PLAY(kLibrary, CloseGXPComPort);
}

void CloseGXPComPortUSB() {
    TESSMARK_PLAY(kLibrary, CloseGXPComPortUSB);
}

void CloseGXPComPort2() {
    TESSMARK_PLAY(kLibrary, CloseGXPComPort2);
}

/// The link decrypts and checks a reply before it hands it out; a script holds it as handed out.
std::int32_t GXPSendCommand(EGXPCommandRecord* record, EGXPNamedCommand* named) {
    if (recording()) {
        const std::int32_t result =
            real<decltype(::GXPSendCommand)>(kLibrary, "GXPSendCommand")(record, named);
        // An exchange without a reply is stored too, as an empty entry. Left out, it would shift
        // each later reply to the request before its own.
        script().append(
            record->response_status == EGXP_REPLY_RECEIVED
                ? std::optional(Bytes(record->response, record->response + record->response_length))
                : std::nullopt);
        return result;
    }
    // Clears what an earlier, longer reply left behind: after a reply of 2 bytes, the rest of the
    // buffer reads 0.
    std::fill(std::begin(record->response), std::end(record->response), 0);
    const auto reply = take_reply();
    record->response_status = reply ? EGXP_REPLY_RECEIVED : EGXP_TIMED_OUT;
    record->response_length = reply ? static_cast<std::uint8_t>(reply->size()) : 0;
    if (reply) {
        std::copy(reply->begin(), reply->end(), record->response);
    }
    return reply ? 1 : 0;
}

/// The key agreement is the library's own arithmetic on the validator's inter-key, which only the
/// handshake's own target feeds to the real one. Here any inter-key but 0 gives a key.
std::int32_t InitiateGXPHostKeys(EGXPKeyRecord* keys, EGXPCommandRecord* record) {
    // The assignment below replaces the whole record, so a slave inter-key has to be filled in
    // after this call and before CreateGXPHostEncryptionKey, which copies it.
    TESSMARK_PLAY(kLibrary, InitiateGXPHostKeys, keys, record);
    *keys = {.generator = {5, 0}, .modulus = {0xFFFFFFC5, 0xFFFFFFFF}, .host_inter_key = {25, 0}};
    return 1;
}

std::int32_t CreateGXPHostEncryptionKey(EGXPKeyRecord* keys) {
    TESSMARK_PLAY(kLibrary, CreateGXPHostEncryptionKey, keys);
    keys->negotiated_key = keys->slave_inter_key;
    // One half other than 0 is enough: low 0 with high 1 still counts as a key.
    return keys->negotiated_key.low != 0 || keys->negotiated_key.high != 0 ? 1 : 0;
}

std::int32_t TestGXPSlaveKeys(EGXPKeyRecord* keys) {
    TESSMARK_PLAY(kLibrary, TestGXPSlaveKeys, keys);
    return 1;
}

const std::array kFunctions{
    TESSMARK_ENTRY(CloseGXPComPort),    TESSMARK_ENTRY(CloseGXPComPort2),
    TESSMARK_ENTRY(CloseGXPComPortUSB), TESSMARK_ENTRY(CreateGXPHostEncryptionKey),
    TESSMARK_ENTRY(GXPSendCommand),     TESSMARK_ENTRY(InitiateGXPHostKeys),
    TESSMARK_ENTRY(OpenGXPComPort),     TESSMARK_ENTRY(OpenGXPComPort2),
    TESSMARK_ENTRY(OpenGXPComPortUSB),  TESSMARK_ENTRY(TestGXPSlaveKeys),
};

}  // namespace

void* prvgxpproc_function(std::string_view name) {
    return find_entry(kFunctions, name);
}

}  // namespace tessmark::test::line
