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

/// Whether the validator answers at `address`, which then becomes the program's. A validator
/// takes a new address at once, so one whose answer was lost may already be there.
bool answers_at(OptionLink& link, std::uint8_t address) {
    const PortGuard port = link.open_port();
    GXPCommands& commands = link.commands();
    const std::uint8_t old_address = commands.get_address();
    commands.set_address(address);
    if (port && commands.sync()) {
        return true;
    }
    commands.set_address(old_address);
    return false;
}

bool edit_key_block(OptionLink& link, const ValidatorOptions& options,
                    const std::function<void(const KeyArea&, EeBlock&)>& edit) {
    const KeyArea& area = options.key_area();
    return link.edit_ee_block(area.block, area.layout, [&](EeBlock& block) { edit(area, block); });
}

}  // namespace

bool UpdateGXPAddress(OptionLink& link, std::uint8_t address) {
    const auto reply = send_address(link, address);
    const bool ok = reply && reply->ok();
    if (ok) {
        link.commands().set_address(address);
    } else if (reply && !reply->answered() && answers_at(link, address)) {
        link.prompts().inform(GetString(Text::GxpAddressFoundNew));
        return true;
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
