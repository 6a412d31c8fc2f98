#include <optional>
#include <thread>

#include "base/download_header.h"
#include "linklib/download/download.h"

namespace tessmark::link {
namespace {

using gxp::Reply;
using Failure = std::optional<DownloadResultCode>;

constexpr int kTransferBaud = 28800;
constexpr std::chrono::milliseconds kPauseAfterBlock{5};
constexpr RetryParameters kResetRetries{.timeout_seconds = 1, .retries = 1};
constexpr RetryParameters kBlockRetries{.timeout_seconds = 6, .retries = 0};
constexpr RetryParameters kFinalRetries{.timeout_seconds = 1, .retries = 3};

constexpr int kVersionDigits = 3;
constexpr int kVersionInImage = OlderHeader::kFirmwareVersion + 4;
/// The memory at this address holds the firmware text.
constexpr int kVersionPage = 0x0FFE64;
constexpr int kAddressWidth = 3;
constexpr int kVersionInReply = 52;
/// The first firmware that knows the second flash type and the newer image format.
constexpr int kSecondFlashVersion = 109;
constexpr std::uint8_t kSecondFlashType = 2;

enum ImageFormat : std::uint8_t { kNeedsNoCheck = 1, kForOlderFirmware = 4, kForNewerFirmware = 5 };

/// The device knows the type codes 11 and 12 as 1 and 2.
constexpr int kTypeCodeAlias = 10;

/// 0 where the digits are missing.
int version_at(ByteView bytes, int offset) {
    int version = 0;
    if (bytes.holds(offset, kVersionDigits)) {
        for (const std::uint8_t digit : bytes.slice(offset, kVersionDigits)) {
            version = version * 10 + (digit - '0');
        }
    }
    return version;
}

class PacketDownload {
public:
    explicit PacketDownload(const Download& download)
        : download_(download), link_(download.link), header_(download.image) {}

    DownloadResultCode run() {
        const Answer state = change_rate();
        if (download_.down_speed && !state.is_ok() && !state.is(Reply::SoftwareError)) {
            return give_up_on_device();
        }
        Failure failure = state.is_ok() ? check_firmware() : std::nullopt;
        failure = failure ? failure : request_programming();
        failure = failure ? failure : send_blocks();
        if (failure) {
            reset_twice();
            return *failure;
        }
        const DownloadResultCode result = finish();
        link_.set_retries(kFinalRetries);
        return result;
    }

private:
    Answer send(gxp::Command command, const Bytes& parameters = {}) {
        return download_.send(gxp::request(command, parameters));
    }

    /// Gives the device's last answer.
    Answer change_rate() {
        if (!download_.down_speed) {
            link_.port().set_baud(gxp::kDefaultBaud);
            return send(gxp::Command::Sync);
        }
        download_.send(
            gxp::request(gxp::Function::SetBaud, {gxp::byte_of(gxp::BaudCode::Baud28800)}));
        link_.port().set_baud(kTransferBaud);
        send(gxp::Command::Sync);
        return send(gxp::Command::Poll);
    }

    DownloadResultCode give_up_on_device() {
        reset_twice();
        link_.port().set_baud(gxp::kDefaultBaud);
        link_.port().ClosePortInternal();
        // The device is given time to restart before the caller can try again.
        link_.receiver().sleep_until(deadline_in(kLongEchoWait));
        return DEVICE_NOT_READY;
    }

    DownloadResultCode command_failed(const char* text) {
        link_.show({text, kCommsCaption});
        return PROG_COMMAND_FAIL;
    }

    /// Fits the image format to the firmware in the device, and keeps firmware out of a flash
    /// memory that it cannot drive.
    Failure check_firmware() {
        std::uint8_t& format = download_.image[OlderHeader::kImageFormat];
        if (header_.content() != OlderHeader::kFirmware || format == kNeedsNoCheck) {
            return std::nullopt;
        }
        Bytes read = gxp::request(gxp::Function::Memory, {gxp::kRead});
        append_number(read, kAddressWidth, ByteOrder::Big, kVersionPage);
        const Answer memory = download_.send(read);
        if (!memory.is_ok() || !memory.data().holds(kVersionInReply, kVersionDigits)) {
            return command_failed("Failed on get mem");
        }
        format = version_at(memory.data(), kVersionInReply) >= kSecondFlashVersion
                     ? kForNewerFirmware
                     : kForOlderFirmware;

        const Answer flash = download_.send(gxp::request(gxp::Function::FlashType));
        if (flash.is(Reply::CommandNotKnown)) {
            return std::nullopt;
        }
        if (!flash.is_ok() || !flash.data().holds(1, 1)) {
            return command_failed("Failed on get flash type");
        }
        if (flash.data()[1] == kSecondFlashType &&
            version_at(download_.image, kVersionInImage) < kSecondFlashVersion) {
            return DOWNLOAD_NOT_ALLOWED;
        }
        return std::nullopt;
    }

    Failure request_programming() {
        if (download_.is_aborted()) {
            return DATA_TRANSFER_FAIL;
        }
        if (!send(gxp::Command::Program, {header_.content()}).is_ok()) {
            return command_failed("Failed on prog firm cmd");
        }
        return std::nullopt;
    }

    Failure send_blocks() {
        std::uint8_t& type_code = download_.image[OlderHeader::kTypeCode];
        if (type_code == kTypeCodeAlias + 1 || type_code == kTypeCodeAlias + 2) {
            type_code -= kTypeCodeAlias;
        }
        link_.set_retries(kBlockRetries);
        for (int index = 0; index < download_.block_count && !download_.is_aborted(); ++index) {
            download_.progress.block = index;
            const Answer answer = download_.send(
                download_.image.subspan(index * OlderHeader::kBlockSize, OlderHeader::kBlockSize),
                Payload::DownloadData);
            if (!answer.is_ok()) {
                return answer.is(Reply::HeaderFail) ? HEADER_FAIL : DATA_TRANSFER_FAIL;
            }
            std::this_thread::sleep_for(kPauseAfterBlock);
        }
        return download_.is_aborted() ? Failure(DATA_TRANSFER_FAIL) : std::nullopt;
    }

    DownloadResultCode finish() {
        if (!send(gxp::Command::ProgramStatus).is_ok()) {
            return PROG_STATUS_FAIL;
        }
        return send(gxp::Command::Reset).is_ok() ? DOWNLOAD_COMPLETE : PROG_RESET_FAIL;
    }

    /// Once with each sequence bit, as nobody knows which of them the device expects by now.
    void reset_twice() {
        link_.set_retries(kResetRetries);
        const std::uint8_t first = link_.receiver().sequence();
        send(gxp::Command::Reset);
        link_.receiver().set_sequence(first ^ kSequenceBit);
        send(gxp::Command::Reset);
    }

    const Download& download_;
    Link& link_;
    OlderHeader header_;
};

}  // namespace

DownloadResultCode run_packet_download(const Download& download) {
    return PacketDownload(download).run();
}

}  // namespace tessmark::link
