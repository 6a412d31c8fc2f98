#include <limits>

#include <QRegularExpression>

#include "base/unit_types.h"
#include "gxphost/gxp_commands.h"
#include "gxphost/older_memory.h"
#include "services/waits.h"

namespace tessmark {
namespace {

using gxp::Function;

constexpr int kModelNumberOffset = 2;
constexpr int kModelNumberLength = 4;

constexpr std::uint8_t kFirstBarcodeInhibit = 0x02;
constexpr std::uint8_t kSecondBarcodeInhibit = 0x01;
constexpr int kBarcodeState = 1;
constexpr int kBarcodeCount = 2;
constexpr int kBarcodeText = 3;

constexpr Milliseconds kDeviceCheckInterval(500);

struct ModelUnitType {
    const char* model;
    std::uint8_t type;
};

/// Of the models that cannot report their own.
constexpr std::array<ModelUnitType, 5> kModelUnitTypes{{
    {"ZT120", unit_type::kZT120},
    {"ZR800", unit_type::kZR800},
    {"ZT60", unit_type::kZT60},
    {"ZT30", unit_type::kZT30},
    {"ZR60", unit_type::kTableZR60},
}};

template <class Value>
Reading<Value> reading(const GxpReply& reply, std::optional<Value> value) {
    const bool too_short = reply.ok() && !value;
    return {std::move(value), too_short ? std::uint8_t{0} : reply.code()};
}

/// What `decode` makes of an OK reply that carries `count` bytes.
template <class Decode>
auto reading(const GxpReply& reply, int count, Decode decode) {
    return reading(reply, reply.ok_with(count) ? std::optional(decode()) : std::nullopt);
}

/// From the reply to the firmware text command. Most older firmware does not know it; the rest
/// names a ZR3 or ZR4.
bool is_older_family(const GxpReply& firmware_text) {
    if (firmware_text.is(gxp::Reply::CommandNotKnown)) {
        return true;
    }
    const QString model = firmware_text.ok() ? model_of_firmware_text(firmware_text.text()) : "";
    return model == "ZR3" || model == "ZR4";
}

QString model_number(const QString& firmware_text) {
    const QString field = firmware_text.mid(kModelNumberOffset, kModelNumberLength);
    return QString::number(QRegularExpression("^ *[0-9]*").match(field).captured().toInt());
}

}  // namespace

QString model_of_firmware_text(const QString& firmware_text) {
    const QString text = firmware_text.toUpper();
    if (text.startsWith("ZR0") || text.startsWith("ZT")) {
        return text.left(kModelNumberOffset) + model_number(text);
    }
    if (text.startsWith("ZR6")) {
        return "ZR60";
    }
    return text.startsWith("ZR") ? text.left(kModelNumberOffset + 1) : kNoValidator;
}

bool GXPCommands::sync() {
    return send_command(gxp::Command::Sync).ok();
}

GxpReply GXPCommands::poll() {
    return send_command(gxp::Command::Poll);
}

bool GXPCommands::reports_software_error() {
    return sync() && poll().is(gxp::Reply::SoftwareError);
}

bool GXPCommands::wait_for_device(std::chrono::seconds timeout) {
    bool ready = false;
    const auto settled = [&] {
        if (selected_port_ > 0 && !open_port(selected_port_)) {
            return true;
        }
        const GxpReply reply = sync() ? poll() : GxpReply();
        ready = reply.ok() || reply.is(gxp::Reply::SoftwareError);
        return ready;
    };
    pause_for(kDeviceCheckInterval);
    wait_until(settled, timeout - kDeviceCheckInterval, kDeviceCheckInterval);
    return ready;
}

Reading<QString> GXPCommands::get_raw_firmware_text() {
    const GxpReply reply = send_command(Function::FullFirmware);
    if (!reply.is(gxp::Reply::CommandNotKnown)) {
        return reading(reply, 1, [&] { return reply.text(); });
    }
    using namespace older_memory::identity;
    const GxpReply memory = send_command(older_memory::request(kAddress));
    return reading(memory, kFirmwareText + kFirmwareTextLength,
                   [&] { return memory.text(1 + kFirmwareText, kFirmwareTextLength); });
}

Reading<QString> GXPCommands::get_firmware_text() {
    auto text = get_raw_firmware_text();
    if (text) {
        text->remove(QChar::Null);
    }
    return text;
}

Reading<std::uint32_t> GXPCommands::get_serial_number() {
    constexpr int kSize = sizeof(std::uint32_t);
    const GxpReply reply = send_command(gxp::Command::SerialNumber);
    // Only the older family keeps it in its identity block. A newer validator that refuses the
    // command has none to give.
    if (!reply.is(gxp::Reply::CommandNotKnown) ||
        !is_older_family(send_command(Function::FullFirmware))) {
        return reading(reply, kSize, [&] { return reply.data().be32(0); });
    }
    using namespace older_memory::identity;
    const GxpReply memory = send_command(older_memory::request(kAddress));
    return reading(memory, kSerialNumber + kSize,
                   [&] { return memory.data().le32(kSerialNumber); });
}

bool is_blank_serial_number(std::uint32_t serial_number) {
    return serial_number == 0 || serial_number == std::numeric_limits<std::uint32_t>::max();
}

QString GXPCommands::get_model_name() {
    if (!sync()) {
        return kNoValidator;
    }
    const QString model = model_of_firmware_text(get_firmware_text().value_or(QString()));
    const bool has_sd_variant = model == "ZR5" || model == "ZR60";
    return has_sd_variant && get_unit_code().value_or(0) == unit_type::kSd ? model + "SD" : model;
}

Reading<std::uint8_t> GXPCommands::get_unit_code() {
    const GxpReply reply = send_command(Function::UnitType);
    return reading(reply, 1, [&] { return reply[1]; });
}

Reading<std::uint8_t> GXPCommands::get_unit_type() {
    auto type = get_unit_code();
    if (type.code == gxp::Reply::CannotProcess) {
        const QString model = get_model_name();
        for (const ModelUnitType& known : kModelUnitTypes) {
            if (model == known.model) {
                type.emplace(known.type);
            }
        }
    }
    return type;
}

bool GXPCommands::test_feature_bit(std::uint8_t mask) {
    const GxpReply reply = send_command(Function::FeatureBits);
    return reply.ok_with(1) && (reply[1] & mask) == mask;
}

Reading<EeBlock> GXPCommands::read_ee_block(std::uint8_t block) {
    const GxpReply reply = send_command(Function::Eeprom, {gxp::kRead, block});
    return reading(reply, reply.payload<EeBlock>());
}

GxpReply GXPCommands::write_ee_block(std::uint8_t block, const EeBlock& bytes, EeLayout layout) {
    Bytes parameters{layout == EeLayout::ZR5Type ? gxp::kWriteZr5Layout : gxp::kWrite, block};
    append(parameters, bytes);
    return send_command(Function::Eeprom, parameters);
}

Reading<BarcodeConfig> GXPCommands::get_barcode_config() {
    const GxpReply reply = send_command(gxp::Command::GetBarcodeConfig);
    return reading(reply, reply.payload<BarcodeConfig>());
}

GxpReply GXPCommands::set_barcode_config(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    return send_command(gxp::Command::SetBarcodeConfig, {a, b, c});
}

GxpReply GXPCommands::set_barcode_inhibit(bool first, bool second) {
    const int cleared = (first ? kFirstBarcodeInhibit : 0) | (second ? kSecondBarcodeInhibit : 0);
    return send_command(gxp::Command::SetBarcodeInhibit, {static_cast<std::uint8_t>(~cleared)});
}

Reading<BarcodeData> GXPCommands::get_barcode_data() {
    const GxpReply reply = send_command(gxp::Command::GetBarcodeData);
    return reading(reply, parse_barcode_data(reply));
}

std::optional<BarcodeData> parse_barcode_data(const GxpReply& reply) {
    if (reply.ok_with(kBarcodeState) && reply[kBarcodeState] == 0) {
        return BarcodeData{};
    }
    if (!reply.ok_with(kBarcodeCount) || !reply.ok_with(kBarcodeCount + reply[kBarcodeCount])) {
        return std::nullopt;
    }
    return BarcodeData{reply[kBarcodeState], reply.text(kBarcodeText, reply[kBarcodeCount])};
}

}  // namespace tessmark
