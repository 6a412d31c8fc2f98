#include "simulator/device.h"

#include <algorithm>

#include "simulator/catalogue.h"

namespace tessmark::sim {

Device::Device(const Options& options)
    : state_(options),
      line_([this](ByteSpan bytes, int rate) { receive(bytes, rate); }),
      gxp_(*this),
      checks_baud_(!options.usb) {
    line_.set_paced(options.paced);
    abilities_ = make_abilities(*this);
    start();
}

void Device::after(Clock::duration delay, std::function<void()> action) {
    line_.at(Clock::now() + delay, [this, life = life_, due = std::move(action)] {
        if (life == life_) {
            due();
        }
    });
}

void Device::take_line(Ability& owner, int rate) {
    owner_ = &owner;
    baud_ = rate;
}

void Device::release_line() {
    owner_ = nullptr;
    baud_ = kRestingBaud;
}

std::optional<Fault> Device::strike(ByteSpan command, Step step) {
    auto fault = faults_.strike(command, step);
    if (fault && fault->kind == FaultKind::Unplug) {
        unplug();
    }
    return fault;
}

void Device::restart() {
    ++record_.restarts;
    start();
}

void Device::unplug() {
    if (line_.terminal().plugged()) {
        line_.unplug();
        restart();
    }
}

std::string Device::obey(const std::string& text) {
    for (const auto& candidate : abilities_) {
        Words words(text);
        if (auto answer = candidate->obey(words)) {
            return *answer;
        }
    }
    throw std::invalid_argument("unknown command: " + text);
}

// A real validator gives up a transfer or a raised rate after a time-out. This one gives up when
// the host starts afresh at the resting rate, which does not depend on how busy the machine is.
void Device::receive(ByteSpan bytes, int rate) {
    host_baud_ = rate;
    const bool in_step = !checks_baud_ || rate == baud_;
    const bool hears_gxp = state_.hardware.speaks_gxp() && (!owner_ || owner_->yields_line());
    if (in_step && owner_) {
        const Bytes sync = framed({state_.address, true, {code::kSync}});
        if (!hears_gxp || !std::equal(bytes.begin(), bytes.end(), sync.begin(), sync.end())) {
            owner_->receive(bytes);
            return;
        }
    }
    if (hears_gxp && (in_step || rate == kRestingBaud)) {
        gxp_.receive(bytes, in_step && !owner_);
    } else if (!in_step) {
        ++record_.baud_errors;
        gxp_.mishear(bytes);
    }
}

void Device::start() {
    ++life_;
    release_line();
    gxp_.forget();
    for (const auto& candidate : abilities_) {
        candidate->on_reset();
    }
}

}  // namespace tessmark::sim
