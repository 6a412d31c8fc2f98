#include "simulator/abilities/encrypted_link.h"

#include "simulator/device.h"

namespace tessmark::sim {
namespace {

constexpr std::uint8_t kSetGenerator = 0x4A;
constexpr std::uint8_t kSetModulus = 0x4B;
constexpr std::uint8_t kKeyExchange = 0x4C;
constexpr std::uint8_t kOptionTable = 0x72;
constexpr std::uint8_t kFixedKey = 0x81;
constexpr std::uint8_t kSetKey = 0x02;

constexpr std::size_t kOptionTableSize = 64;
constexpr std::size_t kEncryptionOption = 53;
constexpr std::uint8_t kEncryptionOn = 114;
constexpr std::uint8_t kEncryptionOff = 255;

constexpr std::size_t kKeySize = 8;
constexpr Field kHalf{0, kKeySize / 2};

std::uint64_t key_in(ByteSpan bytes) {
    return std::uint64_t{get_le(bytes, kHalf.at(1))} << 32 | get_le(bytes, kHalf);
}

bool belongs_to_key_exchange(const Request& request) {
    return request.data.front() >= kSetGenerator && request.data.front() <= kKeyExchange;
}

}  // namespace

EncryptedLink::EncryptedLink(Device& device)
    : Ability(device),
      supported_(state().hardware.family == Family::Table),
      option_table_(noise(kOptionTableSize, "option table")) {
    set_demanded(false);
}

void EncryptedLink::set_demanded(bool demanded) {
    option_table_[kEncryptionOption] = demanded ? kEncryptionOn : kEncryptionOff;
    supported_ = supported_ || demanded;
    on_reset();
}

void EncryptedLink::on_reset() {
    demanded_ = option_table_[kEncryptionOption] == kEncryptionOn;
    group_ = {};
    cipher_.reset();
}

std::optional<Reply> EncryptedLink::intercept(const Request& request) {
    if (!supported_ || request.encrypted) {
        return std::nullopt;
    }
    if (request.begins({egxp::kEncryptedMarker})) {
        return unwrap(request.data);
    }
    if (demanded_ && !cipher_ && !request.is({code::kSync}) && !request.is({code::kReset}) &&
        !belongs_to_key_exchange(request)) {
        return Reply::refuse(code::kKeyNotSet);
    }
    return std::nullopt;
}

Reply EncryptedLink::unwrap(ByteSpan packet) {
    const auto message = cipher_ ? cipher_->open(egxp::Direction::ToDevice, packet) : std::nullopt;
    if (!message || message->counter <= last_counter_) {
        return Reply::refuse(code::kKeyNotSet);
    }
    last_counter_ = message->counter;
    // The command may end the key under which its reply is still due.
    const egxp::PacketCipher cipher = *cipher_;
    const Reply reply = device().execute({.data = message->data, .encrypted = true});
    if (reply.data.empty()) {
        return {};
    }
    return {cipher.seal(egxp::Direction::ToHost, {message->counter, reply.data})};
}

std::optional<Reply> EncryptedLink::handle(const Request& request) {
    if (!supported_) {
        return std::nullopt;
    }
    if (belongs_to_key_exchange(request)) {
        return exchange_keys(request.data.front(), key_in(request.parameters()));
    }
    const bool option_table = request.is_function(kOptionTable, code::kEncryptedPath);
    if (!option_table && !request.is_function(kFixedKey, code::kEncryptedPath)) {
        return std::nullopt;
    }
    if (!request.encrypted) {
        return Reply::refuse(code::kKeyNotSet);
    }
    return option_table ? access_option_table(request.parameters())
                        : change_fixed_key(request.parameters());
}

Reply EncryptedLink::exchange_keys(std::uint8_t command, std::uint64_t value) {
    if (command == kSetGenerator) {
        group_ = {.generator = value};
        return value > 1 ? Reply::ok() : Reply::refuse(code::kOutOfRange);
    }
    if (command == kSetModulus) {
        group_.modulus = value;
        return group_.is_valid() ? Reply::ok() : Reply::refuse(code::kOutOfRange);
    }
    if (!group_.is_valid()) {
        return Reply::refuse(code::kCannotProcess);
    }
    const std::uint64_t secret = group_.random_secret();
    const auto key = group_.shared_key(value, secret);
    if (!key) {
        return Reply::refuse(code::kOutOfRange);
    }
    cipher_.emplace(fixed_key_, *key);
    last_counter_ = 0;
    return Reply::ok(little_endian(group_.inter_key(secret), kKeySize));
}

Reply EncryptedLink::access_option_table(ByteSpan parameters) {
    switch (get_be(parameters, {0})) {
    case code::kRead:
        return Reply::ok(option_table_);
    case code::kWrite:
        option_table_ = copy_of(cut(parameters, 1, kOptionTableSize));
        return Reply::ok();
    default:
        return Reply::refuse(code::kOutOfRange);
    }
}

Reply EncryptedLink::change_fixed_key(ByteSpan parameters) {
    if (get_be(parameters, {0}) != kSetKey) {
        return Reply::refuse(code::kOutOfRange);
    }
    fixed_key_ = key_in(cut(parameters, 1));
    return Reply::ok();
}

std::optional<std::string> EncryptedLink::obey(Words& words) {
    if (!words.take("encryption")) {
        return std::nullopt;
    }
    const bool demanded = words.take("on");
    const bool supported = demanded || words.take("off");
    if (!supported && !words.take("none")) {
        throw std::invalid_argument("expected on, off or none");
    }
    set_demanded(demanded);
    set_supported(supported);
    return "";
}

std::string EncryptedLink::help() const {
    return "encryption on|off|none    demand the encrypted link, offer it, or not know it\n";
}

}  // namespace tessmark::sim
