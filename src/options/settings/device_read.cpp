#include "options/settings/device_read.h"

#include <algorithm>

#include "gxphost/device_operations.h"
#include "gxphost/zt_functions.h"
#include "options/configtable/interface_block.h"
#include "options/configtable/table_codec.h"
#include "options/settings/model_blocks.h"
#include "options/settings/option_layout.h"
#include "options/settings/option_visibility.h"
#include "services/texts.h"

namespace tessmark::zt {
namespace {

using gxp::Function;
using gxp::kMemoryBlockSize;

constexpr int kNumberSize = 4;
constexpr std::uint8_t kNoSerialNumber = 0xFF;
/// Where a dataset code has the hexadecimal digit of the unit type.
constexpr int kUnitTypeDigit = 5;
constexpr const char* kDefaultInterface = "GXP";

QString interface_label(const QString& code) {
    constexpr std::pair<const char*, Text> kLabels[] = {
        {"CCN", Text::InterfaceMx28}, {"ID3", Text::InterfaceMx26}, {"IGT", Text::InterfaceMx27}};
    for (const auto& [known, label] : kLabels) {
        if (code == known) {
            return GetString(label);
        }
    }
    return code;
}

/// One read of a device. A step that gives false has told the user why.
class DeviceRead {
public:
    DeviceRead(Session& session, DeviceSettings& result, const ReadProgress& progress)
        : session_(session), commands_(session.commands()), result_(result), progress_(progress) {}

    bool run() {
        return connect() && read_identity() && locate_table() && read_table() && read_model() &&
               read_interface_block() && read_option_image() && read_model_block();
    }

private:
    bool connect();
    bool open_port();
    bool negotiate_key();
    bool read_identity();
    bool locate_table();
    bool read_table();
    bool read_model();
    bool read_interface_block();
    void choose_interface();
    bool read_option_image();
    bool read_model_block();

    bool fail(Text text) {
        session_.prompts().fail(GetString(text));
        return false;
    }

    /// Leaves the reply in `reply_`. It must be OK and carry `length` bytes.
    bool ask(const Bytes& request, int length, Text failure, std::optional<Text> unknown = {}) {
        reply_ = commands_.send_command(request);
        return reply_.ok_with(length) ||
               fail(reply_.is(gxp::Reply::CommandNotKnown) ? unknown.value_or(failure) : failure);
    }

    bool sync() { return commands_.sync() || fail(Text::UploadNoResponseToSync); }

    bool read_memory(std::int64_t address, Text failure) {
        return ask(gxp::memory_request(gxp::AddressWidth::Newer, address), kMemoryBlockSize,
                   failure);
    }

    Session& session_;
    GXPCommands& commands_;
    DeviceSettings& result_;
    const ReadProgress& progress_;
    ZTSettingsRecord& record_ = result_.record;
    OptionState& options_ = result_.options;
    PortGuard port_;
    GxpReply reply_;
    std::vector<InterfaceEntry> interfaces_;
    std::uint32_t table_address_ = 0;
};

bool DeviceRead::connect() {
    progress_(1, 2);
    interfaces_ = Global::ReadInterfaceTable(session_);
    progress_(2, 2);
    if (!open_port() || !sync()) {
        return false;
    }
    const GxpReply poll = commands_.poll();
    if (poll.is(gxp::Reply::KeyNotSet)) {
        if (poll.reports_software_error()) {
            return fail(Text::UploadSoftwareError);
        }
        port_.close();
        if (!negotiate_key()) {
            return false;
        }
        // Without a key the device has refused this too.
        interfaces_ = Global::ReadInterfaceTable(session_);
        return open_port() && sync();
    }
    const auto failure =
        poll_failure(poll, Text::UploadNoResponseToPoll, Text::UploadSoftwareError);
    return failure ? fail(*failure) : sync();
}

bool DeviceRead::open_port() {
    port_ = open_reported(session_, Text::UploadErrorOpeningPort);
    return static_cast<bool>(port_);
}

/// Once it has a key, the device answers plain requests again.
bool DeviceRead::negotiate_key() {
    commands_.set_address(0);
    const PortGuard encrypted = session_.open_encrypted_port();
    if (!encrypted) {
        report_port_failure(session_);
        return false;
    }
    GXPBNVModule& validator = session_.encrypted_validator();
    if (!validator.probe_encryption()) {
        return false;
    }
    if (validator.record.EncryptionSupported) {
        validator.connect();
    }
    return true;
}

bool DeviceRead::read_identity() {
    if (!ask(gxp::request(Function::FullFirmware), 1, Text::NoResponseToFullFirmware)) {
        return false;
    }
    const FirmwareVersion version = parse_firmware_text(reply_.text());
    result_.firmware_version = version.shown;
    options_.target.FirmwareNumber = version.number;
    if (!ask(gxp::request(Function::DatasetCode), 0, Text::NoResponseToDatasetCode)) {
        return false;
    }
    result_.dataset_version = reply_.text();
    if (!ask(gxp::request(gxp::Command::SerialNumber), kNumberSize,
             Text::NoResponseToSerialNumber)) {
        return false;
    }
    result_.serial_number = reply_[kNumberSize] == kNoSerialNumber ? 0 : reply_.data().be32(0);
    return true;
}

bool DeviceRead::locate_table() {
    reply_ = commands_.send_command(Function::SettingsProbe);
    if (!reply_.ok() && !reply_.is(gxp::Reply::CommandNotKnown)) {
        return fail(Text::NoResponseToFullFirmwareAgain);
    }
    if (!ask(gxp::request(Function::ConfigTableSupport, {gxp::kRead}), 0, Text::NoResponseToGetData,
             Text::CommandNotImplemented) ||
        !ask(gxp::request(Function::ConfigTableStart), kNumberSize, Text::NoResponseToTableStart,
             Text::ConfigTableStartNotImplemented)) {
        return false;
    }
    table_address_ = reply_.data().le32(0);
    return true;
}

bool DeviceRead::read_table() {
    if (!read_memory(table_address_, Text::NoResponseToTableHeader)) {
        return false;
    }
    const auto blocks = static_cast<int>(
        (claimed_table_length(reply_.data()) + kMemoryBlockSize - 1) / kMemoryBlockSize);
    Bytes table;
    for (int index = 0; index < blocks; ++index) {
        progress_(index, blocks);
        if (!read_memory(table_address_ + std::ssize(table), Text::NoResponseToTableBlock)) {
            progress_(blocks, blocks);
            return false;
        }
        append(table, reply_.data().slice(0, kMemoryBlockSize));
    }
    progress_(0, blocks);

    record_ = decode_table(table, TableSource::Device);
    record_.ConfigTableAddress = table_address_;
    for (const InterfaceEntry& entry : interfaces_) {
        record_.InterfaceCodes << entry.code;
        record_.InterfaceTexts << entry.companion;
    }
    return true;
}

bool DeviceRead::read_model() {
    const auto type = record_.DatasetCode.mid(kUnitTypeDigit, 1).toUShort(nullptr, 16);
    record_.ModelText = ZtFunctions::model_name(static_cast<std::uint8_t>(type), 0);
    // A ZR61 runs the datasets of a ZR5.
    if (record_.ModelText == "ZR5") {
        if (!ask(gxp::request(Function::FullFirmware), 1, Text::NoResponseToFullFirmware)) {
            return false;
        }
        if (reply_.text().startsWith("ZR61", Qt::CaseInsensitive)) {
            record_.ModelText = "ZR61";
        }
    }
    options_.target.model = record_.ModelText;
    if (has_stray_face(record_)) {
        session_.prompts().fail(GetString(Text::DatasetMayBeCorrupted));
    }
    return true;
}

bool DeviceRead::read_interface_block() {
    if (!ask(gxp::request(Function::SettingsBlock, {gxp::kRead}), interface_block::kSize,
             Text::EepromNoResponseToSync)) {
        return false;
    }
    record_.InterfaceBlock = reply_.data().slice(0, interface_block::kSize).to_bytes();
    record_.InterfaceCode =
        reply_.text(1 + interface_block::kInterface, interface_block::kCodeLength);
    if (record_.InterfaceCodes.isEmpty()) {
        return fail(Text::NoResponseToGetData);
    }
    choose_interface();
    return true;
}

void DeviceRead::choose_interface() {
    // A ZR800 runs the block's interface whatever the mark says, and shows its bare code.
    const bool zr800 = options_.target.is("ZR800");
    const bool valid = record_.InterfaceBlock[interface_block::kMark] == interface_block::kValid;
    const QString code = valid || zr800 ? record_.InterfaceCode : kDefaultInterface;
    if (!record_.InterfaceCodes.contains(code)) {
        throw RuntimeError(ErrorNumber::OutOfRange, "interface " + code.toStdString());
    }
    options_.checked_interface = code;
    result_.interface_label = zr800 ? code : interface_label(code);
}

bool DeviceRead::read_option_image() {
    for (int index = 0; index < kOptionBlocks; ++index) {
        const auto block =
            commands_.read_ee_block(static_cast<std::uint8_t>(kFirstOptionBlock + index));
        if (!block) {
            return fail(Text::NoResponseToEeprom);
        }
        append(record_.OptionImage, *block);
    }
    decode_options(record_, options_);
    return true;
}

bool DeviceRead::read_model_block() {
    if (options_.target.is("ZR800")) {
        decode_card_block(commands_.read_ee_block(kCardBlock), options_);
    } else if (options_.target.is("ZR61")) {
        const auto block = commands_.read_ee_block(kPayoutBlock);
        if (!block) {
            return fail(Text::CommunicationErrorWithValidator);
        }
        decode_payout_block(*block, record_, options_);
    }
    return true;
}

}  // namespace

FirmwareVersion parse_firmware_text(const QString& text) {
    const QString family = text.left(3).toUpper();
    const int version = family == "ZR5" || family == "ZR6" ? 4 : 6;
    const QString major = text.mid(version, 1);
    const QString minor = text.mid(version + 1, 2);
    return {QString("%1 %2.%3 %4 %5 ")
                .arg(text.left(family == "ZR5" ? 3 : version), major, minor,
                     text.mid(version + 3, 4), text.mid(version + 7, 3)),
            round_to<int>(leading_number(major) * 100 + leading_number(minor))};
}

bool FindInList(const QString& text, const QStringList& list, std::uint8_t count) {
    return list.mid(0, count).contains(text);
}

bool UpdateSettingData(Session& session, DeviceSettings& current, const ReadProgress& progress) {
    DeviceSettings fresh{.options = current.options};
    if (!DeviceRead(session, fresh, progress).run()) {
        return false;
    }
    ShowInterfaceOptions(fresh.options, fresh.record.InterfaceCode);
    current = std::move(fresh);
    return true;
}

std::optional<Text> poll_failure(const GxpReply& reply, Text no_response, Text software_error) {
    if (!reply.ok() && !reply.is(gxp::Reply::SoftwareError)) {
        return no_response;
    }
    return reply.reports_software_error() ? std::optional(software_error) : std::nullopt;
}

}  // namespace tessmark::zt
