#include "options/note_validator/addresses_and_keys.h"

#include "options/note_validator/entry_rules.h"
#include "services/texts.h"

namespace tessmark::zr {
namespace {

/// Empty when the port did not open, which has been reported.
std::optional<GxpReply> send_address(OptionLink& link, std::uint8_t address) {
    const PortGuard port = link.open_port();
    if (!port) {
        return std::nullopt;
    }
    GXPCommands& commands = link.commands();
    const bool in_step = commands.sync();
    commands.set_baud();
    // The request is one byte longer than its parameters.
    return in_step ? commands.send_command(gxp::Function::GxpAddress, {gxp::kWrite, address, 0})
                   : GxpReply();
}

constexpr int kSerialNumberSize = 4;

/// What answers at an address that the validator may have moved to.
struct AtAddress {
    enum class Unit { None, Same, Other, Unnamed, Blank } unit = Unit::None;
    std::uint32_t serial_number = 0;
};

/// Looks for the validator at `address`, which becomes the program's only when the unit there has
/// the serial number `serial_number`. A validator takes a new address at once, so one whose answer
/// was lost may already be there; another unit may be there as well.
AtAddress look_at(OptionLink& link, std::uint8_t address, std::uint32_t serial_number) {
    using Unit = AtAddress::Unit;
    const PortGuard port = link.open_port();
    GXPCommands& commands = link.commands();
    const std::uint8_t old_address = commands.get_address();
    commands.set_address(address);
    AtAddress seen;
    if (port && commands.sync()) {
        const GxpReply serial = commands.send_command(gxp::Command::SerialNumber);
        seen.serial_number = serial.ok_with(kSerialNumberSize) ? serial.data().be32(0) : 0;
        if (!serial.ok_with(kSerialNumberSize)) {
            seen.unit = Unit::Unnamed;
        } else if (is_blank_serial_number(seen.serial_number)) {
            // A blank field names no unit, so it never vouches for this one.
            seen.unit = Unit::Blank;
        } else {
            seen.unit = seen.serial_number == serial_number ? Unit::Same : Unit::Other;
        }
    }
    if (seen.unit != Unit::Same) {
        commands.set_address(old_address);
    }
    return seen;
}

/// Whether the validator was found at `address` after its answer was lost. Says what was found.
bool followed_to(OptionLink& link, std::uint8_t address, std::uint32_t serial_number) {
    using Unit = AtAddress::Unit;
    const AtAddress seen = look_at(link, address, serial_number);
    const QString old_address = QString::number(link.commands().get_address());
    switch (seen.unit) {
    case Unit::Same:
        link.prompts().inform(GetString(Text::GxpAddressFoundNew));
        return true;
    case Unit::Other:
        link.prompts().warn(GetString(Text::GxpAddressFoundOther)
                                .arg(QString::number(seen.serial_number),
                                     QString::number(serial_number), old_address));
        return false;
    case Unit::Unnamed:
        link.prompts().warn(GetString(Text::GxpAddressFoundUnknown).arg(old_address));
        return false;
    case Unit::Blank:
        link.prompts().warn(GetString(Text::GxpAddressFoundBlank).arg(old_address));
        return false;
    case Unit::None:
        break;
    }
    link.prompts().fail(GetString(Text::ErrorSettingGxpAddress));
    return false;
}

bool edit_key_block(OptionLink& link, const ValidatorOptions& options,
                    const std::function<void(const KeyArea&, EeBlock&)>& edit) {
    const KeyArea& area = options.key_area();
    return link.edit_ee_block(area.block, area.layout, [&](EeBlock& block) { edit(area, block); });
}

}  // namespace

bool UpdateGXPAddress(OptionLink& link, std::uint8_t address, std::uint32_t serial_number) {
    const auto reply = send_address(link, address);
    const bool ok = reply && reply->ok();
    if (ok) {
        link.commands().set_address(address);
    } else if (reply && !reply->answered()) {
        return followed_to(link, address, serial_number);
    } else if (reply && reply->is(gxp::Reply::CommandNotKnown)) {
        link.prompts().inform(GetString(Text::UnknownCommandInValidator));
    } else {
        link.prompts().fail(GetString(Text::ErrorSettingGxpAddress));
    }
    return ok;
}

bool SetcctAddress(OptionLink& link, const ValidatorOptions& options, const QString& address) {
    return link.trapped("SetcctAddress", [&] {
        return edit_key_block(link, options, [&](const KeyArea& area, EeBlock& block) {
            block.at(area.address_offset()) = box_byte(address);
        });
    });
}

bool set_cctalk_key(OptionLink& link, const ValidatorOptions& options, const QString& digits) {
    return edit_key_block(
        link, options, [&](const KeyArea& area, EeBlock& block) { area.set_key(block, digits); });
}

bool ResetKey(OptionLink& link, ValidatorOptions& options) {
    const bool written = edit_key_block(
        link, options, [](const KeyArea& area, EeBlock& block) { area.clear_user_key(block); });
    options.UserCodeSet = options.UserCodeSet && !written;
    return written;
}

bool set_des_key(OptionLink& link, ValidatorOptions& options, const DesKey& key) {
    const bool written = link.edit_ee_block(
        eeprom::kDesBlock, EeLayout::ZR5Type,
        [&key](EeBlock& block) { ByteEditor(block).set_bytes(eeprom::kDesKey, key); });
    if (written) {
        options.DesKey = key;
    }
    return written;
}

}  // namespace tessmark::zr
