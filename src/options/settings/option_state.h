#pragma once

#include <array>

#include "options/configtable/settings_record.h"
#include "options/settings/target.h"
#include "services/keys.h"

namespace tessmark::zt {

inline constexpr int kPayoutChannels = 2;
inline constexpr int kCctKeyLength = 6;
inline constexpr int kManufacturerIdLength = 3;
inline constexpr int kProductCodeLength = 10;

/// The check boxes of the settings window.
enum class Option {
    ProgEnable,
    Baud,
    SIOEnabled,
    SIOSerialOut,
    SIODisAbortEscrow,
    SingleLineInhibit,
    CctPlain,
    CctEncrypted,
    Cct8Bit,
    Cct16Bit,
    DESActive,
    CctUserKey,
    LowPower,
    Spare1,
    Spare2,
    Spare3,
    EscrowTimeout,
    MDBEscrow,
    MDBEscrowTimeout,
    MDBPollTimeout,
    CCNPN,
    CC2Custom,
    Strim,
    PSUMonitor,
    ZT30Reverse,
    EnCredRolExit,
    CredSafeJam,
    DisEscrowRejDet,
    PinNumber,
    // Each of the rest is the first of an array: see `nth`.
    PayoutPlain,
    Payout8Bit = PayoutPlain + kPayoutChannels,
    Payout16Bit = Payout8Bit + kPayoutChannels,
    PayoutDES = Payout16Bit + kPayoutChannels,
    CardInhibit = PayoutDES + kPayoutChannels,
    End = CardInhibit + kChannels,
};

/// Its text boxes.
enum class Field {
    PulseLow,
    PulseHigh,
    PulseMultiplier,
    ParPulseLow,
    GxpAddress,
    CctAddress,
    CctDefaultKey,
    CctUserKey,
    ManufacturerId,
    ProductCode,
    // Arrays again.
    PayoutAddress,
    PayoutValue = PayoutAddress + kPayoutChannels,
    End = PayoutValue + kPayoutChannels,
};

template <class Item>
constexpr Item nth(Item first, int index) {
    return static_cast<Item>(static_cast<int>(first) + index);
}

/// What a check box shows, which is also the byte that some options are stored as.
enum CheckValue : std::uint8_t { kUnchecked, kChecked, kGreyed };

/// The options of a device as the user has set them so far.
class OptionState {
public:
    CheckValue value(Option option) const { return values_.at(static_cast<int>(option)); }
    bool checked(Option option) const { return value(option) == kChecked; }
    /// Also does what follows from it: an exclusive pair keeps exactly one box checked, and
    /// encryption goes with the 16-bit checksum.
    void set_value(Option option, CheckValue value);
    void set(Option option, bool on) { set_value(option, on ? kChecked : kUnchecked); }

    const QString& text(Field field) const { return texts_.at(static_cast<int>(field)).now; }
    void set_text(Field field, const QString& text) {
        texts_.at(static_cast<int>(field)).now = text;
    }
    /// Takes the text that stands for what the device holds.
    void load_text(Field field, const QString& text) {
        texts_.at(static_cast<int>(field)) = {text, text};
    }
    bool edited(Field field) const {
        return text(field) != texts_.at(static_cast<int>(field)).read;
    }

    Target target;
    /// The entry of the interface list that is checked.
    QString checked_interface;
    /// Positions in their lists; -1 for none.
    int security_position = -1;
    int retries_position = -1;
    /// Whether these came from the device or the user. Otherwise the device keeps what it has.
    bool retries_known = false;
    bool pin_lock_known = false;
    /// Five digits, or empty while the user has not entered a new one.
    QString card_pin;
    DesKey des_key{};

private:
    struct Texts {
        QString now;
        QString read;
    };

    std::array<CheckValue, static_cast<int>(Option::End)> values_{};
    std::array<Texts, static_cast<int>(Field::End)> texts_;
};

}  // namespace tessmark::zt
