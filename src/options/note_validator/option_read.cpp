/*
 * Reads a validator's whole option set into one ValidatorOptions. GetData first has identify probe
 * the device, which also stores the values that a later write compares, and then takes the older
 * or the newer path. Each path opens the port anew, fetches the identity, the record and the
 * channel area, decodes them and ends with the EEPROM. The steps are chained so that the first
 * failure stops the rest, and GetData then drops the half-filled options. The identity has to come
 * before the channel area and the EEPROM, whose handling depends on options.firmware.
 */
#include "options/note_validator/option_read.h"

#include "base/scope_exit.h"
#include "gxphost/cctalk_key_operations.h"
#include "gxphost/device_operations.h"
#include "services/texts.h"

namespace tessmark::zr {
namespace {

using gxp::Function;

constexpr RetryParameters kReadRetries{.timeout_seconds = 1, .retries = 2};
constexpr int kRecordBlocks = record::kSize / kBlockSize;
constexpr int kSerialNumberSize = 4;

struct MemoryMap {
    gxp::AddressWidth address_width;
    std::uint32_t record;
    std::uint32_t channel_area_end;
    // How often one channel area request is sent before its last reply is judged: once for older
    // memory, up to 6 times for newer.
    int channel_block_attempts;
};

// The older record is read upwards from the same address from which the channel area is read
// downwards, so one constant serves as both.
constexpr MemoryMap kOlderMemory{gxp::AddressWidth::Older, older_memory::kParameters,
                                 older_memory::kParameters, 1};
constexpr MemoryMap kNewerMemory{gxp::AddressWidth::Newer, 0x12000, 0xFE008000, 6};

Bytes MemoryRead(const MemoryMap& map, std::uint32_t address) {
    return gxp::memory_request(map.address_width, address);
}

bool read_record(OptionLink& link, const MemoryMap& map, Family family, Record& bytes) {
    link.begin_progress(kRecordBlocks);
    for (int offset = 0; offset < record::kSize; offset += kBlockSize) {
        const GxpReply reply = link.commands().send_command(MemoryRead(map, map.record + offset));
        // An older validator that answers with a refusal gets a message of its own; silence, and
        // every failure of the newer family, falls through to link.check.
        if (family == Family::Older && reply.status() == REPLY_RECEIVED && !reply.ok()) {
            link.prompts().ask({GetString(Text::WrongTypeOrFirmware), Icon::Critical, Buttons::Ok,
                                link.session().program_folder()});
            return false;
        }
        if (!link.check(reply, kBlockSize)) {
            return false;
        }
        ByteEditor(bytes).set_bytes(offset, reply.data().slice(0, kBlockSize));
        link.advance_progress();
    }
    return true;
}

// Blocks are fetched downwards from channel_area_end and appended in that order, so
// ChannelAreaRead starts with the block nearest the end. Three blocks come from the end minus one,
// two and three block sizes.
bool read_channel_area(OptionLink& link, const MemoryMap& map, ValidatorOptions& options) {
    const int blocks = ChannelAreaBlocks(options.NumberOfFaces());
    if (blocks == 0) {
        link.prompts().inform(GetString(Text::NoCurrencyData));
        link.end_progress();
        if (!options.firmware.is_newer()) {
            link.prompts().fail(GetString(Text::Block));
        }
        return false;
    }
    link.begin_progress(blocks);
    for (int block = 1; block <= blocks; ++block) {
        const Bytes request = MemoryRead(map, map.channel_area_end - block * kBlockSize);
        GxpReply reply;
        // Stops at the first full block. Only the last reply reaches link.check, so earlier
        // failures of the same block stay unreported.
        for (int left = map.channel_block_attempts; left > 0 && !reply.ok_with(kBlockSize);
             --left) {
            reply = link.commands().send_command(request);
        }
        if (!link.check(reply, kBlockSize)) {
            return false;
        }
        append(options.ChannelAreaRead, reply.data().slice(0, kBlockSize));
        link.advance_progress();
    }
    return true;
}

/// One refusal is not believed.
bool lacks_eeprom(Session& session) {
    const auto refuses = [&session] {
        return Global::GetKeyProtectionState(session) == KeyProtection::NotOnThisValidator;
    };
    const bool refused_once = refuses();
    // The second query goes out only after a refusal. Any result but NotOnThisValidator counts as
    // having an EEPROM.
    return refused_once && refuses();
}

bool read_eeprom(OptionLink& link, ValidatorOptions& options) {
    Session& session = link.session();
    const bool newer = options.firmware.is_newer();
    if (!options.has.key_block && !options.has.sio) {
        return true;
    }
    options.lacks_eeprom = lacks_eeprom(session);
    // A missing EEPROM does not fail the read. The flag stays in the options, where the write path
    // uses it to skip the EEPROM switches.
    if (options.lacks_eeprom) {
        if (newer) {
            link.prompts().tell(GetString(Text::NoEepromFound));
        }
        return true;
    }
    const auto read = [&](std::uint8_t number, const auto& decode) {
        const auto block = Global::ReadEEBlock(session, number);
        if (block) {
            decode(options, *block);
        }
        return block.has_value();
    };
    // SIO comes first: with it the key and DES blocks are not read, even if key_block is set too.
    if (options.has.sio) {
        return read(eeprom::kSioBlock, decode_sio_block);
    }
    const auto decode_keys = [&session](ValidatorOptions& target, const EeBlock& block) {
        decode_key_block(target, block, session.secrets().text(secret::kDefaultCcTalkKey));
    };
    return read(options.key_area().block, decode_keys) &&
           (!newer || read(eeprom::kDesBlock, decode_des_block));
}

bool read_older_identity(OptionLink& link, ValidatorOptions& options) {
    using namespace older_memory::identity;
    const auto info = link.ask(MemoryRead(kOlderMemory, kAddress), kBlockSize);
    const auto block =
        info ? link.ask(MemoryRead(kOlderMemory, settings::kAddress), kBlockSize) : std::nullopt;
    // The second request is sent only after the first succeeded, so this test covers both.
    if (!block) {
        return false;
    }
    const ByteView InfoBlock = info->data();
    options.firmware = {Family::Older,
                        from_latin1(InfoBlock.text(kFirmwareText, kFirmwareTextLength))};
    // Little-endian here, big-endian in the newer reply: the bytes 78 56 34 12 give 0x12345678
    // here.
    options.serial_number = InfoBlock.le32(kSerialNumber);
    options.gxp_address = InfoBlock[kGxpAddress];
    options.SettingsBlock = *block->payload<MemoryBlock>();
    options.OptionFlags = options.SettingsBlock[settings::kOptionFlags];
    return true;
}

bool read_newer_identity(OptionLink& link, ValidatorOptions& options) {
    const auto text = link.ask(gxp::request(Function::FullFirmware), 1);
    if (!text) {
        return false;
    }
    // The firmware text must be known first, since its features decide which of the queries below
    // are sent.
    options.firmware = {Family::Newer, text->text()};
    const Features has = features_of(options.firmware);
    if (has.flag_byte) {
        const auto flags = link.ask(gxp::request(Function::OptionByte, {gxp::kRead}), 1);
        if (!flags) {
            return false;
        }
        options.OptionFlags = (*flags)[1];
    }
    if (has.address_query) {
        // Sent without link.check, so a refusal or silence leaves the address empty and the read
        // goes on.
        const GxpReply address = link.commands().send_command(Function::GxpAddress, {gxp::kRead});
        options.gxp_address = address.ok_with(1) ? std::optional(address[1]) : std::nullopt;
    }
    const auto serial = link.ask(gxp::request(gxp::Command::SerialNumber), kSerialNumberSize);
    if (serial) {
        options.serial_number = serial->data().be32(0);
    }
    return serial.has_value();
}

bool read_the_rest(OptionLink& link, const MemoryMap& map, ValidatorOptions& options) {
    if (!read_channel_area(link, map, options)) {
        return false;
    }
    decode_memory(options);
    return read_eeprom(link, options);
}

bool GetZR3Data(OptionLink& link, ValidatorOptions& options) {
    const PortGuard port = link.open_port();
    return port && read_record(link, kOlderMemory, Family::Older, options.OptionRecord) &&
           read_older_identity(link, options) && read_the_rest(link, kOlderMemory, options);
}

bool GetZR5Data(OptionLink& link, ValidatorOptions& options) {
    const PortGuard port = link.open_port();
    return port && read_newer_identity(link, options) &&
           read_record(link, kNewerMemory, Family::Newer, options.OptionRecord) &&
           read_the_rest(link, kNewerMemory, options);
}

std::optional<Family> identify(OptionLink& link, ValidatorOptions& options) {
    const PortGuard port = link.open_port();
    if (!port) {
        return std::nullopt;
    }
    link.commands().set_retry_parameters(kReadRetries);
    link.commands().set_baud();
    if (!link.ask(gxp::request(gxp::Command::Sync))) {
        return std::nullopt;
    }
    const GxpReply probe = link.commands().send_command(Function::FullFirmware);
    // Taken for both families, before the probe is judged, because require_same_validator compares
    // them later.
    options.ReadSerial = GetSerialNumber(link.session());
    options.ReadDataset = GetDataset(link.session());
    // An older validator does not know this command, and that refusal is what identifies it.
    // ReadFirmware then stays unset.
    if (probe.is(gxp::Reply::CommandNotKnown)) {
        return Family::Older;
    }
    options.ReadFirmware = GetFullFirmware(link.session());
    return options.ReadFirmware.isEmpty() ? std::nullopt
                                          : std::optional(family_of(options.ReadFirmware));
}

}  // namespace

std::optional<ValidatorOptions> GetData(OptionLink& link) {
    link.begin_progress(kRecordBlocks);
    const ScopeExit hide_progress([&link] { link.end_progress(); });
    ValidatorOptions options;
    const bool read = link.trapped("GetData", [&] {
        const auto family = identify(link, options);
        // An empty family takes neither path: this comparison is false, and so is the condition
        // returned below.
        if (family == Family::Older) {
            return link.trapped("GetZR3Data", [&] { return GetZR3Data(link, options); });
        }
        return family && link.trapped("GetZR5Data", [&] { return GetZR5Data(link, options); });
    });
    return read ? std::optional(std::move(options)) : std::nullopt;
}

}  // namespace tessmark::zr
