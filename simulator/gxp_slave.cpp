#include "simulator/gxp_slave.h"

#include <utility>

#include "simulator/abilities/downloads.h"
#include "simulator/device.h"

namespace tessmark::sim {
namespace {

constexpr std::uint16_t kCrcDamage = 0x0101;

bool unheard(std::optional<FaultKind> mishap) {
    return mishap == FaultKind::Silence || mishap == FaultKind::Unplug;
}

Reply spoiled(Reply reply, const std::optional<Fault>& fault) {
    if (fault && fault->kind == FaultKind::ShortReply && reply.data.size() > fault->length) {
        reply.data.resize(fault->length);
    }
    return reply;
}

}  // namespace

void GxpSlave::receive(ByteSpan bytes, bool attentive) {
    for (const std::uint8_t byte : bytes) {
        if (const auto packet = reader_.feed(byte)) {
            answer(*packet, attentive);
        }
    }
}

void GxpSlave::mishear(ByteSpan bytes) {
    PacketReader reader;
    for (const std::uint8_t byte : bytes) {
        if (const auto packet = reader.feed(byte)) {
            device_.record().misheard.push_back(
                {packet->data, packet->address, packet->sequence, device_.host_baud()});
        }
    }
}

void GxpSlave::forget() {
    reader_ = {};
    last_.reset();
}

void GxpSlave::answer(const Packet& packet, bool attentive) {
    const Request request{packet.data};
    current_ = {packet.data, packet.address, packet.sequence, device_.host_baud()};
    mishap_.reset();
    // The bulk read always names address 0, whichever device the host has just synchronised.
    const bool bulk_read = request.is_function(code::kBulkRead) && packet.address == 0 && last_;
    if (packet.address != device_.state().address && !bulk_read) {
        device_.record().commands.push_back(current_);
    } else if (last_ && last_->sequence == packet.sequence && !request.is({code::kSync})) {
        repeat(packet);
    } else if (attentive) {
        run(packet);
    } else if (request.is({code::kSync}) || request.is({code::kReset})) {
        if (device_.line_taken()) {
            device_.restart();
        }
        device_.set_baud(kRestingBaud);
        run(packet);
    } else {
        ++device_.record().baud_errors;
        device_.record().misheard.push_back(current_);
    }
}

void GxpSlave::run(const Packet& packet) {
    const Reply reply = execute({packet.data});
    if (!unheard(mishap_)) {
        last_ = {packet.sequence, current_, reply};
    }
    transmit(packet, reply);
    for (const auto& action : std::exchange(afterwards_, {})) {
        action();
    }
}

void GxpSlave::repeat(const Packet& packet) {
    const Last last = *last_;
    current_.repeated = true;
    current_.step = last.command.step;
    device_.record().commands.push_back(current_);
    if (const auto fault = device_.strike(last.command.data, last.command.step)) {
        mishap_ = fault->kind;
    }
    transmit(packet, last.reply);
}

Reply GxpSlave::execute(const Request& request) {
    current_.data = request.data;
    current_.encrypted = request.encrypted;
    current_.step = device_.ability<Downloads>().step_of(request);
    device_.record().commands.push_back(current_);

    const auto fault = device_.strike(request.data, current_.step);
    if (fault) {
        mishap_ = fault->kind;
        if (unheard(mishap_)) {
            return {};
        }
        if (fault->kind == FaultKind::Refusal) {
            return {fault->reply};
        }
    }
    return spoiled(dispatch(request), fault);
}

Reply GxpSlave::dispatch(const Request& request) {
    try {
        for (const auto hook : {&Ability::intercept, &Ability::handle}) {
            for (const auto& ability : device_.abilities()) {
                if (auto reply = std::invoke(hook, *ability, request)) {
                    return *reply;
                }
            }
        }
    } catch (const std::out_of_range&) {
        return Reply::refuse(code::kWrongParameterCount);
    }
    return Reply::refuse(code::kUnknownCommand);
}

void GxpSlave::transmit(const Packet& packet, const Reply& reply) {
    if (reply.data.empty() || unheard(mishap_) || mishap_ == FaultKind::LostReply) {
        return;
    }
    if (reply.raw) {
        device_.send(reply.data);
        return;
    }
    const bool sequence = packet.sequence != (mishap_ == FaultKind::WrongEcho);
    device_.send(framed({packet.address, sequence, reply.data},
                        mishap_ == FaultKind::BadCrc ? kCrcDamage : 0));
}

}  // namespace tessmark::sim
