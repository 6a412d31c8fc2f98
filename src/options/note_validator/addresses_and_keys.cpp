#include "options/note_validator/addresses_and_keys.h"

#include "options/note_validator/entry_rules.h"
#include "services/texts.h"

namespace tessmark::zr {
namespace {

GxpReply send_address(OptionLink& link, std::uint8_t address) {
    const PortGuard port = link.open_port();
    if (!port) {
        return {};
    }
    GXPCommands& commands = link.commands();
    const bool in_step = commands.sync();
    commands.set_baud();
    // The request is one byte longer than its parameters.
    return in_step ? commands.send_command(gxp::Function::GxpAddress, {gxp::kWrite, address, 0})
                   : GxpReply();
}

bool edit_key_block(OptionLink& link, const ValidatorOptions& options,
                    const std::function<void(const KeyArea&, EeBlock&)>& edit) {
    const KeyArea& area = options.key_area();
    return link.edit_ee_block(area.block, area.layout, [&](EeBlock& block) { edit(area, block); });
}

}  // namespace

bool UpdateGXPAddress(OptionLink& link, std::uint8_t address) {
    const GxpReply reply = send_address(link, address);
    if (reply.ok()) {
        link.commands().set_address(address);
    } else if (reply.is(gxp::Reply::CommandNotKnown)) {
        link.prompts().inform(GetString(Text::UnknownCommandInValidator));
    } else {
        link.prompts().fail(GetString(Text::ErrorSettingGxpAddress));
    }
    return reply.ok();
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
