#include "linklib/corvalink.h"

#include <algorithm>
#include <string>

#include "linklib/codec/bar_code.h"
#include "linklib/library.h"

using tessmark::Bytes;
using namespace tessmark::link;

static_assert(sizeof(CommandPacket) == 258 && sizeof(ReplyPacket) == 258);

namespace {

constexpr std::uint8_t kMajorVersion = 3;
constexpr std::uint8_t kMinorVersion = 20;
constexpr std::size_t kMaxLogPath = 300;
constexpr char kLogOff = '0';

Library& library() {
    static Library instance;
    return instance;
}

Link& line() {
    return library().link();
}

/// For the exports whose result is the same whether or not they had any effect.
template <class Action>
int16_t unless_downloading(int16_t result, Action action) {
    return library().with_port(result, [&] {
        action();
        return result;
    });
}

int16_t set_baud(int32_t baud, const char* failure_text) {
    return unless_downloading(0, [&] {
        if (!line().port().set_baud(baud)) {
            library().report_settings_refused(failure_text);
        }
    });
}

ReplyPacket* command(ReplyPacket* reply, const CommandPacket* request, bool forget_abort) {
    reply->status = library().with_port(REPLY_PORT_NOT_OPEN, [&]() -> int32_t {
        if (!line().port().is_open()) {
            return REPLY_PORT_NOT_OPEN;
        }
        if (forget_abort) {
            line().receiver().set_aborted(false);
        }
        library().command(*reply, *request);
        return reply->status;
    });
    return reply;
}

int32_t download_file(const char* path, DownloadSource source, int16_t port) {
    return library().with_port(PORT_OPEN_FAIL,
                               [&] { return library().download_file(path, source, port); });
}

}  // namespace

int16_t OpenPort(int16_t port) {
    // A download counts as an open port, like any other that is in use already.
    return library().with_port(1, [&] { return library().open_port(port) ? 1 : 0; });
}

int16_t CloseComm() {
    return unless_downloading(1, [] {
        if (!library().settings().close_mode) {
            line().port().ClosePortInternal();
        }
    });
}

int16_t SetBaud(int32_t baud) {
    return set_baud(baud, "Failed setting comms parameters");
}

int16_t SetFastBaud(int32_t baud) {
    return set_baud(baud, "Failed setting commsPD parameters");
}

int32_t GetBaud() {
    return line().port().baud();
}

int16_t SetDTR(int16_t value) {
    if (value != 0 && value != 1) {
        return 0;
    }
    return library().with_port(0, [&] {
        if (line().port().set_dtr(value == 1)) {
            return 1;
        }
        library().report_settings_refused("Failed setting DTR parameters");
        return 0;
    });
}

int16_t SetCloseMode(int16_t flag) {
    library().settings().close_mode = flag != 0;
    return 1;
}

int16_t SendString(const uint8_t* bytes, int32_t count) {
    return library().with_port(0, [&] {
        return line().write_raw({bytes, static_cast<uint8_t>(count)}) ? 1 : 0;
    });
}

int16_t SetVerifyMode(int16_t flag) {
    return unless_downloading(1, [&] { line().receiver().set_capturing(flag != 0); });
}

int16_t CheckVerify(const uint8_t* pattern, int16_t length, uint8_t* copy, uint8_t* count) {
    Bytes captured;
    const bool found = line().receiver().verify({pattern, static_cast<uint16_t>(length)}, captured);
    std::copy(captured.begin(), captured.end(), copy);
    *count = static_cast<uint8_t>(captured.size());
    return found ? 1 : 0;
}

ReplyPacket* Command(ReplyPacket* reply, const CommandPacket* request) {
    return command(reply, request, true);
}

ReplyPacket* GXPCommand(ReplyPacket* reply, const CommandPacket* request) {
    return command(reply, request, false);
}

int16_t SetRetryParameters(const RetryParameters* parameters) {
    return unless_downloading(0, [&] { line().set_retries(*parameters); });
}

int16_t GXPKillWaitTime() {
    line().receiver().set_aborted(true);
    return 1;
}

int16_t FlipSeq() {
    return unless_downloading(
        1, [] { line().receiver().set_sequence(line().receiver().sequence() ^ kSequenceBit); });
}

ReplyPacket* GetLastRxPacket(ReplyPacket* record) {
    line().receiver().copy_last_packet(*record);
    return record;
}

ReplyPacket* GetLastTxPacket(ReplyPacket* record) {
    line().copy_last_sent(*record);
    return record;
}

int32_t DownloadFile(const char* path, int16_t port) {
    return download_file(path, DownloadSource::File, port);
}

int32_t DownloadArrayData(uint8_t* image, int16_t port) {
    return library().with_port(PORT_OPEN_FAIL,
                               [&] { return library().download_array(image, port); });
}

int32_t DownloadRamFile(const char* path, int16_t port) {
    return download_file(path, DownloadSource::RamFile, port);
}

int32_t GetDownloadData() {
    return library().progress().block;
}

int32_t GetRamDownloadData() {
    return library().progress().ram_word;
}

int32_t GetRamDownloadStatus(RamDownloadStatus* status) {
    const Progress& progress = library().progress();
    *status = {progress.ram_total, progress.ram_current, progress.ram_phase};
    return 1;
}

int16_t SetDownloadGXPAddress(int32_t address) {
    library().settings().address_override = address;
    return 1;
}

int32_t GetDownloadGXPAddress() {
    return std::max(library().settings().address_override.load(), 0);
}

int32_t SetDownloadOptionFlag(uint8_t flag) {
    library().settings().option_flag = flag;
    return 1;
}

int16_t SetDownSpeedFlag(int32_t flag) {
    library().settings().down_speed = flag == 1;
    return 1;
}

int32_t GetGXPDLLVersion(uint8_t* major, uint8_t* minor) {
    *major = kMajorVersion;
    *minor = kMinorVersion;
    return 1;
}

int16_t SetMessageMode(int32_t mode) {
    line().set_messages(mode > 0);
    return 1;
}

int32_t GXPLogFile(const char* path) {
    if (*path == kLogOff) {
        line().log().close();
        return 1;
    }
    return line().log().open(std::string(path).substr(0, kMaxLogPath)) ? 1 : 0;
}

int32_t GetBulkData(int16_t port, int32_t address, int32_t length, uint8_t* buffer) {
    if (length < 0) {
        return 0;
    }
    return library().with_port(PORT_OPEN_FAIL, [&] {
        return library().read_bulk(port, address, {buffer, static_cast<std::size_t>(length) + 1});
    });
}

int16_t ProcessBarCodeData(const uint8_t* samples, uint8_t count, uint8_t* digits,
                           uint8_t* digit_count, uint8_t* bits) {
    const BarCode code = decode_bar_code({samples, count});
    std::copy(code.elements.begin(), code.elements.end(), bits);
    std::copy(code.digits.begin(), code.digits.end(), digits);
    *digit_count = static_cast<uint8_t>(code.digits.size());
    return code.result;
}
