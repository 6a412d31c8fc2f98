#pragma once

#include "simulator/ability.h"
#include "standins/prvgxpproc/cipher/key_agreement.h"
#include "standins/prvgxpproc/cipher/packet_cipher.h"

namespace tessmark::sim {

/// The device's side of the encrypted link (docs/encrypted-link.md): the key exchange, the
/// unwrapping of commands, the fixed key and the option table.
class EncryptedLink : public Ability {
public:
    /// The same number in both halves.
    static constexpr std::uint64_t kFactoryKey = 52614097 * 0x1'0000'0001ULL;

    explicit EncryptedLink(Device& device);
    static bool fits(const Hardware& hardware) {
        return hardware.speaks_gxp() && hardware.family != Family::Older;
    }

    /// At first, only a device with a configuration table knows the link.
    void set_supported(bool supported) { supported_ = supported; }
    /// Whether plain commands are refused until a key has been negotiated.
    bool is_demanded() const { return demanded_; }
    /// As if the option had been written and the device reset. A demand implies support.
    void set_demanded(bool demanded);
    std::uint64_t fixed_key() const { return fixed_key_; }
    /// Holds from the next key exchange on.
    void set_fixed_key(std::uint64_t key) { fixed_key_ = key; }
    const Bytes& option_table() const { return option_table_; }
    bool has_negotiated_key() const { return cipher_.has_value(); }

    std::optional<Reply> intercept(const Request& request) override;
    std::optional<Reply> handle(const Request& request) override;
    void on_reset() override;
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

private:
    Reply unwrap(ByteSpan packet);
    Reply exchange_keys(std::uint8_t command, std::uint64_t value);
    Reply access_option_table(ByteSpan parameters);
    Reply change_fixed_key(ByteSpan parameters);

    bool supported_;
    bool demanded_ = false;
    std::uint64_t fixed_key_ = kFactoryKey;
    Bytes option_table_;
    egxp::KeyGroup group_;
    std::optional<egxp::PacketCipher> cipher_;
    std::uint32_t last_counter_ = 0;
};

}  // namespace tessmark::sim
