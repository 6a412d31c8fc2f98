#pragma once

#include <chrono>

#include <QString>

#include "gxphost/gxp_reply.h"
#include "gxphost/port_guard.h"
#include "linklib/corvalink_binding.h"
#include "services/environment.h"
#include "services/port_reason.h"

namespace tessmark {

struct BarcodeData {
    std::uint8_t state = 0;  ///< 0 when there is no bar code.
    QString text;
};

/// Empty for a refusal, and for a reply that is shorter than its own count says.
std::optional<BarcodeData> parse_barcode_data(const GxpReply& reply);

/// The families take different commands to write their EEPROM.
enum class EeLayout { ZR3Type, ZR5Type };

using BarcodeConfig = std::array<std::uint8_t, 4>;

/// What `get_model_name` gives when no validator names itself.
inline const QString kNoValidator = QStringLiteral("NOVAL");

/// Plain GXP: the port, the current address, the exchange and the small queries. Every call that
/// touches the line lets window events run, so the running handler must hold the port lease. The
/// queries need an open port and show no messages.
class GXPCommands {
public:
    GXPCommands(Environment& environment, const CorvalinkBinding& link);

    /// Offers Retry and Cancel for as long as the port does not open. True also when it was open.
    bool open_port(int port);
    void close_port();
    /// `open_port`, with a guard that closes it again.
    PortGuard guard_port(int port);
    /// The port of the last `open_port`, successful or not.
    int selected_port() const { return selected_port_; }
    void set_retry_parameters(RetryParameters parameters);
    void set_baud(int baud = gxp::kDefaultBaud);

    void set_address(std::uint8_t address) { address_ = address; }
    std::uint8_t get_address() const { return address_; }

    /// One exchange with the device at the current address. Throws InvalidCall for a request that
    /// no packet can carry.
    GxpReply send_command(ByteView request);
    /// The same for a Command, a Function or a Diagnostic: `send_command(Function::UnitType)`.
    template <class Code>
    requires std::is_enum_v<Code> GxpReply send_command(Code code, const Bytes& parameters = {}) {
        return send_command(gxp::request(code, parameters));
    }

    /// Whether the device answered OK and is in step.
    bool sync();
    GxpReply poll();
    bool reports_software_error();
    /// Opens the selected port and polls until the device answers. The port stays open.
    bool wait_for_device(std::chrono::seconds timeout);

    /// The firmware text as it came, from the device's memory where the command is unknown.
    Reading<QString> get_raw_firmware_text();
    /// The same without its zero characters.
    Reading<QString> get_firmware_text();
    /// From GXP 0x0C. An older validator whose firmware does not know that command keeps its
    /// serial number only in its identity block.
    Reading<std::uint32_t> get_serial_number();
    /// "ZR3", "ZR5SD", "ZR800", "ZT60" and so on, or kNoValidator. Sends SYNC first.
    QString get_model_name();
    Reading<std::uint8_t> get_unit_code();
    /// As `get_unit_code`, but by the model's name where the device cannot process the command.
    Reading<std::uint8_t> get_unit_type();
    bool test_feature_bit(std::uint8_t mask);

    Reading<EeBlock> read_ee_block(std::uint8_t block);
    GxpReply write_ee_block(std::uint8_t block, const EeBlock& bytes,
                            EeLayout layout = EeLayout::ZR5Type);

    Reading<BarcodeConfig> get_barcode_config();
    GxpReply set_barcode_config(std::uint8_t a, std::uint8_t b, std::uint8_t c);
    GxpReply set_barcode_inhibit(bool first, bool second);
    Reading<BarcodeData> get_barcode_data();

    /// Which word of the link library a download reports through.
    enum class ProgressWord { File, Ram };

    /// Runs one of the link library's starters with its download addressed to the current address,
    /// and gives its result. After a failed start the port is closed. Windows use DownloadWatcher.
    std::int32_t start_download(ProgressWord word, const std::function<std::int32_t()>& starter);
    /// The current block or the final code of the download started last.
    std::int32_t download_word();
    bool download_running();

private:
    Environment& environment_;
    const CorvalinkBinding& link_;
    std::uint8_t address_ = 0;
    int selected_port_ = 0;
    int opened_port_ = 0;
    ProgressWord progress_word_ = ProgressWord::File;
    bool address_overridden_ = false;
};

/// The model that a firmware text names, without the "SD" that only the unit code tells.
QString model_of_firmware_text(const QString& firmware_text);

/// Whether a serial number field is blank: all ones, as never written, or all zeros. It may be
/// shown as it stands, but it tells no validator from another.
bool is_blank_serial_number(std::uint32_t serial_number);

}  // namespace tessmark
