#pragma once

#include "gxphost/gxp_proc.h"
#include "gxphost/setup_reply.h"

namespace tessmark {

/// What is known of the validator at the other end of the encrypted link.
struct EGXPValidatorRecord {
    UnitSetup setup;
    QString FirmwareText;
    QString DatasetText;
    std::uint32_t SerialNumber = 0;
    bool Connected = false;
    /// A set bit enables a channel: 1 to 8, then 9 to 16.
    std::uint8_t InhibitLow = 0;
    std::uint8_t InhibitHigh = 0;
    bool EnableFlag = false;
    /// The last good POLL reply, code first.
    Bytes PollBytes;
    std::uint8_t EscrowMarker = 0;
    bool EncryptionSupported = false;
    /// Whether the commands that may go either way are encrypted.
    bool EncryptionOn = false;
};

using OptionTable = std::array<std::uint8_t, gxp::kOptionTableSize>;

/// The byte of the option table that says whether the validator demands encryption.
inline constexpr int kLinkModeOption = 53;
inline constexpr std::uint8_t kLinkModeEncrypted = 0x72;
inline constexpr std::uint8_t kLinkModePlain = 0xFF;

/// A note validator on the open encrypted link. An operation that fails has shown its message.
class GXPBNVModule {
public:
    explicit GXPBNVModule(GXPProc& link) : link_(link) {}

    /// Whether the validator answers at all. Sets `EncryptionSupported`, and starts the record
    /// afresh: encryption off, and no texts of an earlier validator.
    bool probe_encryption();
    /// Negotiates a key and reads the set-up data, the serial number and both texts.
    bool connect();
    /// Sends the record's masks, then ENABLE or DISABLE as its flag says.
    bool set_inhibits_enable();
    bool poll();
    bool hold();
    bool reject();

    /// Needs a negotiated key.
    std::optional<OptionTable> read_option_table();
    /// Negotiates a key, changes the link mode in the option table and resets the validator.
    bool write_option_byte(std::uint8_t value);

    EGXPValidatorRecord record;

private:
    GxpReply send(const QString& name, const Bytes& request, int data_length = 0);
    bool read_setup();
    bool read_identity();

    GXPProc& link_;
};

}  // namespace tessmark
