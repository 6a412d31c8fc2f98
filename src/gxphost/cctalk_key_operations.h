#pragma once

#include <optional>

#include <QString>

#include "gxphost/session.h"

/// The ccTalk key in a validator's EEPROM. These are whole exchanges, as in device_operations.h.
namespace tessmark {

/// The values are the validator's reply codes.
enum class KeyProtection : std::uint8_t {
    Unknown = 0,
    CanHoldKey = gxp::byte_of(gxp::Reply::Ok),
    NotInFirmware = gxp::byte_of(gxp::Reply::CommandNotKnown),
    NotOnThisValidator = gxp::byte_of(gxp::Reply::CannotProcess),
};

namespace Global {

KeyProtection GetKeyProtectionState(Session& session);

/// Gives a validator without a key a random one, or offers to remove the key that a user has set,
/// and tells the outcome. The result is the reason why the validator can hold no key, which is left
/// to the caller to tell; Unknown when there is nothing more to tell.
KeyProtection SetDefaultCcTalkKey(Session& session);

/// Makes the default key of EEPROM block 31 the valid one, first writing that of the settings when
/// the block has none. The result is the key's six digits; empty on failure.
std::optional<QString> SetDefaultKeyBlock31(Session& session);

}  // namespace Global
}  // namespace tessmark
