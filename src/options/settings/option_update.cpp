#include "options/settings/option_update.h"

#include <algorithm>

#include "base/download_header.h"
#include "base/unit_types.h"
#include "gxphost/device_operations.h"
#include "options/configtable/table_codec.h"
#include "options/settings/model_blocks.h"
#include "options/settings/option_layout.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::zt {
namespace {

struct Program {
    const char* model;
    std::uint8_t unit_code;
    const char* file;
};

constexpr Program kPrograms[] = {
    {"ZT30", unit_type::kAsicZT30, "ZT30120AsicOptionUpdate.bin"},
    {"ZT30", unit_type::kZT30, "ZTOptionUpdate.bin"},
    {"ZT60", unit_type::kZT60, "ZT60OptionUpdate.bin"},
    {"ZT120", unit_type::kAsicZT120, "ZT30120AsicOptionUpdate.bin"},
    {"ZT120", unit_type::kZT120, "ZTOptionUpdate.bin"},
    {"ZR800", unit_type::kZR800, "ZR800OptionUpdate.bin"},
    {"ZR5", unit_type::kTableZR5, "ZR5AsicOptionUpdate.bin"},
    {"ZR60", unit_type::kTableZR60, "ZR60AsicOptionUpdate.bin"},
    {"ZR61", unit_type::kTableZR5, "ZR61OptionUpdate.bin"},
};

constexpr int kLongestProgram = 32768;
constexpr std::uint32_t kProgramAddress = 0x00200000;
constexpr std::uint8_t kOptionVariant = 8;
constexpr int kBlockSize = NewerHeader::kDefaultBlockSize;
constexpr const char* kUpdateFileName = "qdwTest.zt1";

Bytes update_header(ByteView program, std::uint8_t unit_code, std::int64_t data_length) {
    Bytes bytes(NewerHeader::kSize);
    ByteEditor header(bytes);
    header.set_bytes(0, bytes_of(kDownloadMagic));
    header.set_u8(NewerHeader::kHeaderType,
                  unit_code == unit_type::kAsicZT30 || unit_code == unit_type::kAsicZT120 ? 2 : 1);
    header.set_u8(NewerHeader::kVariant, kOptionVariant);
    header.set_u8(NewerHeader::kTypeCode, unit_code);
    header.set_u8(NewerHeader::kContent, NewerHeader::kDataset);
    header.set_be32(NewerHeader::kRamLength, program.length());
    header.set_be32(NewerHeader::kRamAddress, kProgramAddress);
    header.set_u8(NewerHeader::kRamCheck, program.xor_sum());
    header.set_be32(NewerHeader::kDataLength, data_length);
    header.set_be16(NewerHeader::kBlockSize, kBlockSize);
    return bytes;
}

void report_unknown_hardware(Prompts& prompts, const QString& model) {
    if (std::any_of(std::begin(kPrograms), std::end(kPrograms),
                    [&](const Program& program) { return model == program.model; })) {
        prompts.fail(GetString(Text::UnknownValidatorModel));
    } else {
        prompts.warn(GetString(Text::TargetValidator) + ' ' + model + ' ' +
                     GetString(Text::NotRecognised));
    }
}

/// Empty after a message.
std::optional<Bytes> file_for_device(Session& session, const ZTSettingsRecord& record,
                                     const Global::CrcRegister& crc) {
    const std::uint8_t unit_code = session.commands().get_unit_type().value_or(0);
    const QString name = option_update_program(record.ModelText, unit_code);
    if (name.isEmpty()) {
        report_unknown_hardware(session.prompts(), record.ModelText);
        return std::nullopt;
    }
    const Bytes program = read_file(session.program_file(name));
    if (record.TableLength() % kBlockSize != 0) {
        session.prompts().warn(GetString(Text::DatasetWrongLength));
        return std::nullopt;
    }
    return option_update_file(program, unit_code, record, crc);
}

bool rewrite_model_block(GXPCommands& commands, const DeviceSettings& device) {
    if (!written_before_download(device)) {
        return true;
    }
    const bool zr61 = device.options.target.is("ZR61");
    const std::uint8_t number = zr61 ? kPayoutBlock : kCardBlock;
    auto block = commands.read_ee_block(number);
    if (!block) {
        return false;
    }
    if (zr61) {
        encode_payout_block(*block, device.record, device.options);
    } else {
        encode_card_block(*block, device.options);
    }
    return commands.write_ee_block(number, *block).ok();
}

/// All that is said to the device before the download. False after a message.
bool prepare(Session& session, const DeviceSettings& device, const Global::CrcRegister& crc,
             const QString& path) {
    GXPCommands& commands = session.commands();
    const PortGuard port = open_reported(session, Text::ApplyErrorOpeningPort);
    if (!port) {
        return false;
    }
    if (!commands.sync()) {
        session.prompts().warn(GetString(Text::ApplyNoResponseToSync));
        return false;
    }
    const auto file = file_for_device(session, device.record, crc);
    if (!file) {
        return false;
    }
    write_file_atomically(path, *file, Readers::OwnerOnly);
    if (const auto failure =
            poll_failure(commands.poll(), Text::ApplyNoResponseToPoll, Text::ApplySoftwareError)) {
        session.prompts().warn(GetString(*failure));
        return false;
    }
    if (!rewrite_model_block(commands, device)) {
        session.prompts().fail(GetString(Text::CommunicationErrorWithValidator));
        return false;
    }
    return true;
}

}  // namespace

QString option_update_program(const QString& model, std::uint8_t unit_code) {
    for (const Program& program : kPrograms) {
        if (model == program.model && unit_code == program.unit_code) {
            return program.file;
        }
    }
    return {};
}

Bytes option_update_file(ByteView program, std::uint8_t unit_code, const ZTSettingsRecord& record,
                         const Global::CrcRegister& crc) {
    if (program.length() > kLongestProgram) {
        throw RuntimeError(ErrorNumber::Overflow, "option-update program");
    }
    Bytes data = record.InterfaceBlock;
    append(data, record.OptionImage);
    data.resize(kBlockSize);
    append(data, sealed_table(record, crc));

    Bytes file = update_header(program, unit_code, std::ssize(data));
    append(file, program);
    append(file, data);
    return file;
}

std::optional<int> UpdateOptionChanges(Session& session, DeviceSettings device,
                                       const Global::CrcRegister& crc, DownloadWatcher& watcher,
                                       DownloadWatcher::Observer observer) {
    write_back_table(device.record, TableSource::Device);
    encode_options(device.record, device.options, crc);

    // The file holds the device's keys, so it lives no longer than the link library needs it.
    const PrivateFolder folder;
    const QString path = folder.file(kUpdateFileName);
    if (!prepare(session, device, crc, path)) {
        return std::nullopt;
    }
    const DownloadWatcher::Start started = watcher.start_file(path, std::move(observer));
    if (started) {
        return started.block_count;
    }
    session.link().SetDownloadOptionFlag(0);
    const Text advice = started.failure == SYNC_CONNECTION_FAIL ? Text::ContactCustomerSupport
                                                                : Text::UpdateOptionsError;
    session.prompts().tell(
        GetString(Text::AdviceWithErrorCode).arg(GetString(advice), hex_text(started.failure)) +
        written_text(device));
    return std::nullopt;
}

std::optional<Text> written_before_download(const DeviceSettings& device) {
    if (device.options.target.is("ZR61")) {
        return Text::PayoutBlockWrittenNotSettings;
    }
    if (device.options.target.is("ZR800")) {
        return Text::CardBlockWrittenNotSettings;
    }
    return std::nullopt;
}

QString written_text(const DeviceSettings& device) {
    const auto written = written_before_download(device);
    return written ? "\r\n" + GetString(*written) : QString();
}

}  // namespace tessmark::zt
