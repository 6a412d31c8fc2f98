/*
 * Answers the commands of a simulated ccTalk bill validator. answer() offers a request to four
 * groups in turn: identity, bill descriptions, control of the bill path, and keys; the first to
 * return a value wins. Bills, events and inhibits live in the BillPath, while the keys and the DES
 * setting live in the Validator itself. That setting decides whether bill identities and events
 * are told in the clear or under DES with the host's challenge byte inside.
 */
#include "simulator/cctalk/validator.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace tessmark::sim::cctalk {
namespace {

enum Header : std::uint8_t {
    kCommsRevision = 4,
    kEncryptedMonetaryId = 108,
    kSwitchDesKey = 110,
    kEncryptedEvents = 112,
    kBarCode = 129,
    kStoreCode = 136,
    kSwitchCode = 137,
    kCurrencyRevision = 145,
    kRequestOperatingMode = 152,
    kModifyOperatingMode = 153,
    kRouteBill = 154,
    kBillPosition = 155,
    kCountryScaling = 156,
    kBillId = 157,
    kBillEvents = 159,
    kRequestMaster = 227,
    kModifyMaster = 228,
    kRequestInhibits = 230,
    kModifyInhibits = 231,
    kSoftwareRevision = 241,
    kSerialNumber = 242,
    kProductCode = 244,
    kCategory = 245,
    kSimplePoll = 254,
};

constexpr std::uint8_t kEscrowBit = 0x02;
constexpr std::size_t kDesDataSize = 16;
constexpr std::size_t kChallengeAt = 7;
const Bytes kSupportSignature{0xAA, 0x55, 0x00, 0x00, 0x55, 0xAA};

// The data argument is evaluated before the call even when `allowed` is false, so a command that
// is barred still reads its parameters, and may throw for missing ones.
std::optional<Bytes> only_if(bool allowed, Bytes data) {
    return allowed ? std::optional(std::move(data)) : std::nullopt;
}

}  // namespace

std::optional<Bytes> Validator::answer(const Message& request, const State& state) {
    try {
        // An empty Bytes is a real reply, a bare acknowledgement, and ends the search; only
        // std::nullopt passes the request on.
        auto reply = identify(request.header, state);
        reply = reply ? reply : describe_bills(request.header, request.data);
        reply = reply ? reply : control_path(request.header, request.data);
        return reply ? reply : manage_keys(request.header, request.data);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void Validator::power_up() {
    // A key that was switched but not stored is lost at this point. The DES key has no stored copy
    // and stays as it was last set.
    bnv_key = stored_bnv_key;
    path.power_up();
}

std::optional<Bytes> Validator::identify(std::uint8_t header, const State& state) const {
    switch (header) {
    case kSimplePoll:
        return Bytes();
    case kCategory:
        return ascii("Bill Validator");
    case kProductCode:
        return ascii(product_code);
    case kSerialNumber:
        // Three bytes hold 24 bits, so a larger serial number loses its upper part: 16777217 is
        // sent as 1.
        return little_endian(state.serial_number % (1U << 24), 3);
    case kSoftwareRevision:
        return ascii(state.firmware);
    case kCurrencyRevision:
        return ascii("MIX01003");
    case kCommsRevision:
        return Bytes{1, 4, 7};
    default:
        return std::nullopt;
    }
}

std::optional<Bytes> Validator::describe_bills(std::uint8_t header, const Bytes& data) const {
    switch (header) {
    case kBillId:
        return only_if(!des, bill_id(data.at(0)));
    case kEncryptedMonetaryId:
        return only_if(des, encrypted_bill_id(data.at(0), data.at(1)));
    case kCountryScaling: {
        const Scaling scaling = scaling_of(get_text(data, {0, 2}));
        // Rounding guards against a power that comes out slightly below the whole number. The
        // usual exponent 2 gives 100, sent as 0x64 0x00, while KW's exponent 0 gives 1.
        const auto factor = static_cast<std::uint16_t>(std::lround(std::pow(10, scaling.exponent)));
        return joined({little_endian(factor, 2), Bytes{scaling.decimals}});
    }
    case kBillPosition: {
        unsigned mask = 0;
        for (const auto& [channel, bill] : path.bills) {
            // Sets bit n - 1 for each channel n of the country. With the default bills, GB has
            // channels 1 to 4 and gives 0x000F; KW has 9 and 10 and gives 0x0300. An unknown
            // country gives 0.
            mask |= bill.country == get_text(data, {0, 2}) ? 1U << (channel - 1) : 0;
        }
        return little_endian(mask, 2);
    }
    default:
        return std::nullopt;
    }
}

std::optional<Bytes> Validator::control_path(std::uint8_t header, const Bytes& data) {
    switch (header) {
    case kBillEvents:
        // With DES, only the counter is told in the clear.
        return joined({Bytes{path.counter}, des ? Bytes(path.events.size()) : path.events});
    case kEncryptedEvents:
        return only_if(des, encrypted_events(data.at(0)));
    case kRouteBill:
        // An unsuccessful routing is still acknowledged: the reply data then say that the escrow
        // is empty.
        return path.route(data.at(0));
    case kBarCode:
        return ascii(path.bar_code);
    case kRequestInhibits:
        return little_endian(path.open_channels, 2);
    case kModifyInhibits:
        path.open_channels = static_cast<std::uint16_t>(get_le(data, {0, 2}));
        return Bytes();
    case kRequestMaster:
        return Bytes{static_cast<std::uint8_t>(path.working)};
    case kModifyMaster:
        path.working = (data.at(0) & 1) != 0;
        return Bytes();
    case kRequestOperatingMode:
        return Bytes{path.uses_escrow ? kEscrowBit : std::uint8_t{0}};
    case kModifyOperatingMode:
        path.uses_escrow = (data.at(0) & kEscrowBit) != 0;
        return Bytes();
    default:
        return std::nullopt;
    }
}

std::optional<Bytes> Validator::manage_keys(std::uint8_t header, const Bytes& data) {
    switch (header) {
    case kRequestEncryptionSupport:
        return only_if(data == kSupportSignature, encryption_support());
    case kSwitchCode: {
        // Six digits travel in three bytes, the lower half of each byte first. The bytes 0x21 0x43
        // 0x65 read as 0x654321 and become the digits 1, 2, 3, 4, 5, 6.
        const std::uint32_t digits = get_le(data, {0, 3});
        for (std::size_t index = 0; index < bnv_key.size(); ++index) {
            bnv_key[index] = digits >> (4 * index) & 0x0F;
        }
        return Bytes();
    }
    case kStoreCode:
        // Makes the current key outlast power_up(), which otherwise goes back to the stored one.
        stored_bnv_key = bnv_key;
        return Bytes();
    case kSwitchDesKey:
        // The test of `des` comes first so that the key cannot change while DES is off. A failed
        // switch is ignored, not answered with an error.
        return only_if(des && switch_des_key(data), {});
    default:
        return std::nullopt;
    }
}

Scaling Validator::scaling_of(const std::string& country) const {
    return path.scalings.contains(country) ? path.scalings.at(country) : Scaling{};
}

Bytes Validator::bill_id(int channel) const {
    if (!path.bills.contains(channel)) {
        // A channel without a bill is described by seven zero bytes, as many as a normal identity
        // has.
        return Bytes(7);
    }
    const Bill& bill = path.bills.at(channel);
    // Country code, value in four digits and a closing letter: channel 1 gives "GB0005A". The
    // format pads or cuts the country to two characters, which encrypted_bill_id() relies on when
    // it splits the identity.
    return ascii(fmt::format("{:2.2}{:04}A", bill.country, bill.value));
}

Bytes Validator::encrypted_bill_id(int channel, std::uint8_t challenge) const {
    const Bytes id = bill_id(channel);
    const Scaling scaling = scaling_of(get_text(id, {0, 2}));
    // Two DES blocks, filled with noise first so that positions left unset are not constant. The
    // country goes to 3 and 4, the scaling to 5 and 6, the challenge to 7, and the value with its
    // letter to 9 to 13.
    Bytes plain = noise(kDesDataSize, std::to_string(challenge));
    put_bytes(plain, 3, cut(id, 0, 2));
    put_bytes(plain, 5, Bytes{scaling.exponent, scaling.decimals});
    put_bytes(plain, 9, cut(id, 2));
    // Returning the host's challenge under the cipher ties the reply to that request.
    plain[kChallengeAt] = challenge;
    return des_encipher(des_key, plain);
}

Bytes Validator::encrypted_events(std::uint8_t challenge) const {
    Bytes plain = noise(kDesDataSize, std::to_string(challenge));
    // The counter goes to position 2 and the two newest events to 3 to 6. Position 7 is kept for
    // the challenge, so the other three events follow at 9 to 14.
    put_bytes(plain, 2, joined({Bytes{path.counter}, cut(path.events, 0, 4)}));
    put_bytes(plain, 9, cut(path.events, 4));
    plain[kChallengeAt] = challenge;
    return des_encipher(des_key, plain);
}

Bytes Validator::encryption_support() const {
    constexpr std::uint8_t kDesLevel = 101;
    constexpr std::uint8_t kTrusted = 255;
    Bytes reply(17);
    reply[0] = link == Link::Encrypted ? 1 : 0;
    reply[1] = des ? kDesLevel : 0;
    if (trusted) {
        reply[5] = kTrusted;
        for (std::size_t index = 0; index < bnv_key.size(); ++index) {
            // Packs two digits into a byte, the first in the lower half, as kSwitchCode expects
            // them. The digits 1 to 6 fill bytes 6 to 8 with 0x21 0x43 0x65.
            reply[6 + index / 2] |= bnv_key[index] << (index % 2 * 4);
        }
        // The eight key bytes fill positions 9 to 16, the rest of the reply.
        put_bytes(reply, 9, des_key);
    }
    return reply;
}

/// The data are the present key and the new one, byte by byte in turn.
bool Validator::switch_des_key(const Bytes& data) {
    const Bytes plain = des_decipher(des_key, cut(data, 0, kDesDataSize));
    Bytes present;
    Bytes next;
    for (std::size_t index = 0; index < plain.size(); ++index) {
        (index % 2 == 0 ? present : next).push_back(plain[index]);
    }
    // The host must prove that it knows the present key. On a mismatch nothing changes, and
    // manage_keys() turns the false into no answer.
    if (present != des_key) {
        return false;
    }
    des_key = next;
    return true;
}

}  // namespace tessmark::sim::cctalk
