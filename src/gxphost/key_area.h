#pragma once

#include <QString>

#include "gxphost/gxp_commands.h"

namespace tessmark {

/// Where an EEPROM block keeps the default ccTalk key, one digit a byte. The user's key follows it,
/// and then the ccTalk address.
struct KeyArea {
    static constexpr int kDigits = 6;
    static constexpr int kUserKeySize = 7;
    static constexpr std::uint8_t kEmpty = 0xFF;

    std::uint8_t block;
    int offset;
    EeLayout layout;

    constexpr int address_offset() const { return offset + kDigits + kUserKeySize; }

    bool has_key(const EeBlock& bytes) const { return bytes.at(offset) != kEmpty; }
    bool has_user_key(const EeBlock& bytes) const { return bytes.at(offset + kDigits) != kEmpty; }
    /// Whether the last byte of the user's key marks it as the one in use.
    bool uses_user_key(const EeBlock& bytes) const { return bytes.at(address_offset() - 1) == 0; }
    void clear_user_key(EeBlock& bytes) const;

    QString key(const EeBlock& bytes) const;
    /// Throws TypeMismatch unless `key` is six digits.
    void set_key(EeBlock& bytes, const QString& key) const;
};

inline constexpr KeyArea kOlderKeyArea{.block = 1, .offset = 3, .layout = EeLayout::ZR3Type};
inline constexpr KeyArea kNewerKeyArea{.block = 31, .offset = 0, .layout = EeLayout::ZR5Type};

}  // namespace tessmark
