
/*
 * Gives the functions of the Corvalink library bodies that either pass a call on to the real
 * library, while recording, or answer it without a device. Commands and bulk reads are the
 * exchanges: in playback they take their reply from the script, and while recording they append
 * what the real call brought. The other calls leave the script alone; apart from the barcode
 * decoder, they give a fixed result in playback. Callers reach them by name through the table at
 * the end.
 */
#include <algorithm>

#include "base/gxp_codes.h"
#include "linklib/corvalink.h"
#include "support/fuzzing/scripted_line.h"

namespace tessmark::test::line {
namespace {

constexpr std::string_view kLibrary = "Corvalink";
/// What a started download counts, for the watchers that read it.
constexpr std::int32_t kScriptedBlocks = 1;

/// As the library itself puts a reply into a packet.
void fill(ReplyPacket& reply, const std::optional<Bytes>& data) {
    // An empty reply counts as a timeout here, just as silence does. The length and data of the
    // packet keep what they held before.
    if (!data || data->empty()) {
        reply.status = REPLY_TIMED_OUT;
        return;
    }
    // A first byte that is no generic reply becomes the status itself, and whatever follows it in
    // the script is dropped.
    reply.status =
        gxp::is_generic_reply(data->front()) ? std::uint8_t{REPLY_RECEIVED} : data->front();
    if (reply.status == REPLY_RECEIVED) {
        // The cast loses nothing, since a script reply has at most 254 bytes.
        reply.length = static_cast<std::uint8_t>(data->size());
        std::copy(data->begin(), data->end(), reply.data);
    }
}

/// What `fill` makes of it again.
std::optional<Bytes> reply_of(const ReplyPacket& reply) {
    // The first byte is part of the data, so `fill` can judge it again when the script is played.
    if (reply.status == REPLY_RECEIVED) {
        return Bytes(reply.data, reply.data + reply.length);
    }
    // Such a status goes into the script as a single byte, from which `fill` sets the status
    // again.
    if (reply.status > REPLY_TIMED_OUT) {
        return Bytes{static_cast<std::uint8_t>(reply.status)};
    }
    // Every remaining status is recorded as silence and therefore comes back as REPLY_TIMED_OUT.
    return std::nullopt;
}

// The flag only selects which real function a recording calls; in playback both commands behave
// alike.
ReplyPacket* play_command(ReplyPacket* reply, const CommandPacket* command, bool kill_holds) {
    if (recording()) {
        const auto real_command = kill_holds ? real<decltype(::GXPCommand)>(kLibrary, "GXPCommand")
                                             : real<decltype(::Command)>(kLibrary, "Command");
        real_command(reply, command);
        // A port that is not open had no exchange, so the script gets no entry for it.
        if (reply->status != REPLY_PORT_NOT_OPEN) {
            script().append(reply_of(*reply));
        }
        return reply;
    }
    fill(*reply, take_reply());
    return reply;
}

ReplyPacket* Command(ReplyPacket* reply, const CommandPacket* command) {
    return play_command(reply, command, false);
}

ReplyPacket* GXPCommand(ReplyPacket* reply, const CommandPacket* command) {
    return play_command(reply, command, true);
}

// A full read brings `length` + 1 bytes, so `buffer` must have room for one more than was asked
// for.
std::int32_t GetBulkData(std::int16_t port, std::int32_t address, std::int32_t length,
                         std::uint8_t* buffer) {
    if (recording()) {
        const std::int32_t result =
            real<decltype(::GetBulkData)>(kLibrary, "GetBulkData")(port, address, length, buffer);
        // Any result but 1 is recorded as silence and plays back as SYNC_CONNECTION_FAIL. A script
        // entry ends at 254 bytes, so a read with a `length` above 253 becomes silence too.
        script().append(result == 1 ? std::optional(Bytes(buffer, buffer + length + 1))
                                    : std::nullopt);
        return result;
    }
    const auto data = take_reply();
    if (!data) {
        return SYNC_CONNECTION_FAIL;
    }
    // The copy stops at `length` + 1 however long the script's reply is. With a length of 4, a
    // reply of 5 bytes or more fills 5 and gives 1, while one of 4 bytes is copied but gives 0.
    std::copy_n(data->begin(), std::min<std::size_t>(data->size(), length + 1), buffer);
    return data->size() > static_cast<std::size_t>(length) ? 1 : 0;
}

std::int16_t OpenPort(std::int16_t port) {
    // While recording, the macro returns the real function's result, so the lines below it run in
    // playback only.
    TESSMARK_PLAY(kLibrary, OpenPort, port);
    return 1;
}

std::int16_t CloseComm() {
    TESSMARK_PLAY(kLibrary, CloseComm);
    return 0;
}

std::int16_t SetBaud(std::int32_t baud) {
    TESSMARK_PLAY(kLibrary, SetBaud, baud);
    return 0;
}

std::int16_t SetFastBaud(std::int32_t baud) {
    TESSMARK_PLAY(kLibrary, SetFastBaud, baud);
    return 0;
}

std::int32_t GetBaud() {
    TESSMARK_PLAY(kLibrary, GetBaud);
    // The rate is fixed and does not follow an earlier SetBaud or SetFastBaud.
    return 9600;
}

std::int16_t SetDTR(std::int16_t value) {
    TESSMARK_PLAY(kLibrary, SetDTR, value);
    return 0;
}

std::int16_t SetCloseMode(std::int16_t flag) {
    TESSMARK_PLAY(kLibrary, SetCloseMode, flag);
    return 0;
}

std::int16_t SendString(const std::uint8_t* bytes, std::int32_t count) {
    TESSMARK_PLAY(kLibrary, SendString, bytes, count);
    return 0;
}

std::int16_t SetVerifyMode(std::int16_t flag) {
    TESSMARK_PLAY(kLibrary, SetVerifyMode, flag);
    return 0;
}

std::int16_t CheckVerify(const std::uint8_t* pattern, std::int16_t length, std::uint8_t* copy,
                         std::uint8_t* count) {
    // In playback only the count is written; `copy` stays as the caller left it.
    TESSMARK_PLAY(kLibrary, CheckVerify, pattern, length, copy, count);
    *count = 0;
    return 0;
}

std::int16_t SetRetryParameters(const RetryParameters* parameters) {
    TESSMARK_PLAY(kLibrary, SetRetryParameters, parameters);
    return 0;
}

std::int16_t GXPKillWaitTime() {
    TESSMARK_PLAY(kLibrary, GXPKillWaitTime);
    return 0;
}

std::int16_t FlipSeq() {
    TESSMARK_PLAY(kLibrary, FlipSeq);
    return 0;
}

ReplyPacket* GetLastRxPacket(ReplyPacket* record) {
    TESSMARK_PLAY(kLibrary, GetLastRxPacket, record);
    // A zero length makes the record empty; its other fields are not touched.
    record->length = 0;
    return record;
}

ReplyPacket* GetLastTxPacket(ReplyPacket* record) {
    TESSMARK_PLAY(kLibrary, GetLastTxPacket, record);
    record->length = 0;
    return record;
}

std::int32_t DownloadFile(const char* path, std::int16_t port) {
    TESSMARK_PLAY(kLibrary, DownloadFile, path, port);
    return kScriptedBlocks;
}

std::int32_t DownloadArrayData(std::uint8_t* image, std::int16_t port) {
    TESSMARK_PLAY(kLibrary, DownloadArrayData, image, port);
    return kScriptedBlocks;
}

std::int32_t DownloadRamFile(const char* path, std::int16_t port) {
    TESSMARK_PLAY(kLibrary, DownloadRamFile, path, port);
    return kScriptedBlocks;
}

std::int32_t GetDownloadData() {
    TESSMARK_PLAY(kLibrary, GetDownloadData);
    // The first poll already reports the end, so a loop that waits for the download stops at once.
    return DOWNLOAD_COMPLETE;
}

std::int32_t GetRamDownloadData() {
    TESSMARK_PLAY(kLibrary, GetRamDownloadData);
    return DOWNLOAD_COMPLETE;
}

std::int32_t GetRamDownloadStatus(RamDownloadStatus* status) {
    TESSMARK_PLAY(kLibrary, GetRamDownloadStatus, status);
    *status = {0, 0, RAM_PHASE_IDLE};
    return 0;
}

std::int16_t SetDownloadGXPAddress(std::int32_t address) {
    TESSMARK_PLAY(kLibrary, SetDownloadGXPAddress, address);
    return 0;
}

std::int32_t GetDownloadGXPAddress() {
    TESSMARK_PLAY(kLibrary, GetDownloadGXPAddress);
    return -1;
}

std::int32_t SetDownloadOptionFlag(std::uint8_t flag) {
    TESSMARK_PLAY(kLibrary, SetDownloadOptionFlag, flag);
    return 0;
}

std::int16_t SetDownSpeedFlag(std::int32_t flag) {
    TESSMARK_PLAY(kLibrary, SetDownSpeedFlag, flag);
    return 0;
}

std::int32_t GetGXPDLLVersion(std::uint8_t* major, std::uint8_t* minor) {
    TESSMARK_PLAY(kLibrary, GetGXPDLLVersion, major, minor);
    *major = 1;
    *minor = 0;
    return 0;
}

std::int16_t SetMessageMode(std::int32_t mode) {
    TESSMARK_PLAY(kLibrary, SetMessageMode, mode);
    return 0;
}

std::int32_t GXPLogFile(const char* path) {
    TESSMARK_PLAY(kLibrary, GXPLogFile, path);
    return 0;
}

std::int16_t ProcessBarCodeData(const std::uint8_t* samples, std::uint8_t count,
                                std::uint8_t* digits, std::uint8_t* digit_count,
                                std::uint8_t* bits) {
    // The decoder is the library's own and no exchange: the real one serves in both modes.
    return real<decltype(::ProcessBarCodeData)>(kLibrary, "ProcessBarCodeData")(
        samples, count, digits, digit_count, bits);
}

// The names inside this namespace are the bodies above, not the library's global declarations. The
// cast to a plain pointer hides a differing signature from the compiler, so each body must keep
// the parameters and result of its declaration.
const std::array kFunctions{
    TESSMARK_ENTRY(CheckVerify),
    TESSMARK_ENTRY(CloseComm),
    TESSMARK_ENTRY(Command),
    TESSMARK_ENTRY(DownloadArrayData),
    TESSMARK_ENTRY(DownloadFile),
    TESSMARK_ENTRY(DownloadRamFile),
    TESSMARK_ENTRY(FlipSeq),
    TESSMARK_ENTRY(GetBaud),
    TESSMARK_ENTRY(GetBulkData),
    TESSMARK_ENTRY(GetDownloadData),
    TESSMARK_ENTRY(GetDownloadGXPAddress),
    TESSMARK_ENTRY(GetGXPDLLVersion),
    TESSMARK_ENTRY(GetLastRxPacket),
    TESSMARK_ENTRY(GetLastTxPacket),
    TESSMARK_ENTRY(GetRamDownloadData),
    TESSMARK_ENTRY(GetRamDownloadStatus),
    TESSMARK_ENTRY(GXPCommand),
    TESSMARK_ENTRY(GXPKillWaitTime),
    TESSMARK_ENTRY(GXPLogFile),
    TESSMARK_ENTRY(OpenPort),
    TESSMARK_ENTRY(ProcessBarCodeData),
    TESSMARK_ENTRY(SendString),
    TESSMARK_ENTRY(SetBaud),
    TESSMARK_ENTRY(SetCloseMode),
    TESSMARK_ENTRY(SetDownloadGXPAddress),
    TESSMARK_ENTRY(SetDownloadOptionFlag),
    TESSMARK_ENTRY(SetDownSpeedFlag),
    TESSMARK_ENTRY(SetDTR),
    TESSMARK_ENTRY(SetFastBaud),
    TESSMARK_ENTRY(SetMessageMode),
    TESSMARK_ENTRY(SetRetryParameters),
    TESSMARK_ENTRY(SetVerifyMode),
};

}  // namespace

// Gives null for a name that the table lacks, so a new body can be found only once it has an entry
// there.
void* corvalink_function(std::string_view name) {
    return find_entry(kFunctions, name);
}

}  // namespace tessmark::test::line
