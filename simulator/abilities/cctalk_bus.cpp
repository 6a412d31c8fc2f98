#include "simulator/abilities/cctalk_bus.h"

#include <utility>

#include <fmt/format.h>

#include "simulator/device.h"

namespace tessmark::sim {
namespace {

using cctalk::Link;
using cctalk::Message;

constexpr std::uint8_t kHost = 1;
constexpr std::uint8_t kAddress = 40;
constexpr std::uint8_t kAcknowledge = 0;
constexpr std::uint8_t kRefuse = 5;

Link read_link(Words& words) {
    if (words.take("checksum")) {
        return Link::Checksum;
    }
    if (words.take("crc")) {
        return Link::Crc;
    }
    if (words.take("encrypted")) {
        return Link::Encrypted;
    }
    throw std::invalid_argument("expected one of: checksum crc encrypted");
}

}  // namespace

void CcTalkBus::on_reset() {
    heard_.clear();
    validator.power_up();
    device().take_line(*this, kRestingBaud);
}

void CcTalkBus::receive(ByteSpan bytes) {
    device().send(bytes);
    for (const std::uint8_t byte : bytes) {
        heard_.push_back(byte);
        if (cctalk::packet_size(heard_) == heard_.size()) {
            serve(std::exchange(heard_, {}));
        }
    }
}

void CcTalkBus::serve(const Bytes& packet) {
    // The reply goes out under the key that the command came with, even if it changes the key.
    const bnv::KeyDigits key = validator.bnv_key;
    const auto plain = cctalk::unpacked(packet, Link::Checksum, key);
    const bool asks_support = plain && plain->header == cctalk::kRequestEncryptionSupport;
    const Link link = asks_support ? Link::Checksum : validator.link;
    const auto request = cctalk::unpacked(packet, link, key);
    if (!request || request->destination != kAddress) {
        return;
    }
    const Bytes command = joined({Bytes{request->header}, request->data});
    device().record().commands.push_back({.data = command,
                                          .address = kAddress,
                                          .baud = device().host_baud(),
                                          .encrypted = link == Link::Encrypted});
    const auto fault = device().strike(command);
    if (const auto reply = reply_to(*request, fault)) {
        Bytes wire = cctalk::packed(*reply, link, key);
        if (fault && fault->kind == FaultKind::BadCrc) {
            wire[wire.size() - 2] ^= 1;
        }
        transmit(std::move(wire));
    }
}

std::optional<Message> CcTalkBus::reply_to(const Message& request,
                                           const std::optional<Fault>& fault) {
    const auto is = [&](FaultKind kind) { return fault && fault->kind == kind; };
    if (is(FaultKind::Silence) || is(FaultKind::Unplug)) {
        return std::nullopt;
    }
    if (is(FaultKind::Refusal)) {
        return fault->reply.empty() || fault->reply == Fault().reply
                   ? Message{kHost, kAddress, kRefuse}
                   : Message{kHost, kAddress, fault->reply[0], copy_of(cut(fault->reply, 1))};
    }
    auto data = validator.answer(request, state());
    if (!data || is(FaultKind::LostReply)) {
        return std::nullopt;
    }
    if (is(FaultKind::ShortReply)) {
        data->resize(std::min(data->size(), fault->length));
    }
    const std::uint8_t destination = is(FaultKind::WrongEcho) ? kHost + 1 : kHost;
    return Message{destination, kAddress, kAcknowledge, *data};
}

void CcTalkBus::transmit(Bytes packet) {
    if (random_() % 100 < noise_percent_) {
        if (random_() % 4 == 0) {
            ++dropped_by_noise;
            return;
        }
        ++damaged_by_noise;
        const std::size_t bit = random_() % (8 * packet.size());
        packet[bit / 8] ^= 1 << (bit % 8);
    }
    device().send(packet);
}

void CcTalkBus::set_noise(unsigned percent, std::uint32_t seed) {
    noise_percent_ = percent;
    random_.seed(seed);
}

std::optional<std::string> CcTalkBus::obey(Words& words) {
    if (words.take("stacked")) {
        return fmt::format("{}", fmt::join(validator.path.stacked, " "));
    }
    if (words.take("insert")) {
        validator.path.insert(words.number(UINT8_MAX));
    } else if (words.take("ticket")) {
        validator.path.insert_ticket(words.word().substr(0, 32));
    } else if (words.take("event")) {
        validator.path.report(0, words.number(UINT8_MAX));
    } else if (words.take("link")) {
        validator.link = read_link(words);
    } else if (words.take("des")) {
        validator.des = words.on();
    } else if (words.take("trusted")) {
        validator.trusted = words.on();
    } else if (words.take("noise")) {
        const unsigned percent = words.number(100);
        set_noise(percent, words.done() ? 1 : words.number());
    } else {
        return std::nullopt;
    }
    return "";
}

std::string CcTalkBus::help() const {
    return "insert CHANNEL | ticket CODE | event CODE | stacked\n"
           "link checksum|crc|encrypted\n"
           "des on|off | trusted on|off\n"
           "noise PERCENT [SEED]\n";
}

}  // namespace tessmark::sim
