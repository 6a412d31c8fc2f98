#pragma once

#include "simulator/cctalk/bill_path.h"
#include "simulator/cctalk/packets.h"
#include "simulator/state.h"

namespace tessmark::sim::cctalk {

/// A ccTalk bill validator, as its commands see it. Tests may change any of it.
struct Validator {
    /// The data of the acknowledgement. Nothing for a command that it ignores: one that it does
    /// not know, that lacks data, or that its DES setting bars.
    std::optional<Bytes> answer(const Message& request, const State& state);
    void power_up();

    Link link = Link::Encrypted;
    bool des = false;
    /// It then hands over its keys. Unlike a real one, it goes on answering all other commands.
    bool trusted = false;
    bnv::KeyDigits bnv_key{1, 2, 3, 4, 5, 6};
    bnv::KeyDigits stored_bnv_key = bnv_key;  ///< The one that it starts with.
    Bytes des_key{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    std::string product_code = "ZR0800";
    BillPath path;

private:
    std::optional<Bytes> identify(std::uint8_t header, const State& state) const;
    std::optional<Bytes> describe_bills(std::uint8_t header, const Bytes& data) const;
    std::optional<Bytes> control_path(std::uint8_t header, const Bytes& data);
    std::optional<Bytes> manage_keys(std::uint8_t header, const Bytes& data);

    Scaling scaling_of(const std::string& country) const;
    Bytes bill_id(int channel) const;
    Bytes encrypted_bill_id(int channel, std::uint8_t challenge) const;
    Bytes encrypted_events(std::uint8_t challenge) const;
    Bytes encryption_support() const;
    bool switch_des_key(const Bytes& data);
};

inline constexpr std::uint8_t kRequestEncryptionSupport = 111;

}  // namespace tessmark::sim::cctalk
