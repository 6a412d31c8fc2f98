#include "simulator/abilities/basic_commands.h"

#include <array>
#include <utility>

#include "simulator/device.h"

namespace tessmark::sim {
namespace {

struct BaudCode {
    std::uint8_t code;
    int rate;
};

constexpr std::array<BaudCode, 4> kBaudCodes{{{4, 9600}, {6, 28800}, {143, 62500}, {136, 112500}}};

}  // namespace

std::optional<Reply> BasicCommands::handle(const Request& request) {
    if (request.is({code::kSync})) {
        return Reply::ok();
    }
    if (request.is({code::kReset})) {
        device().after_reply([this] { device().restart(); });
        return Reply::ok();
    }
    if (request.is({code::kPoll})) {
        return poll();
    }
    if (request.is({code::kEnable}) || request.is({code::kDisable})) {
        state().enabled = request.is({code::kEnable});
        return Reply::ok();
    }
    if (request.begins({code::kSetInhibits})) {
        state().open_channels = get_le(request.parameters(), {0, 2});
        return Reply::ok();
    }
    if (request.is_function(code::kBaud)) {
        return change_baud(get_be(request.parameters(), {0}));
    }
    if (request.is_function(code::kAddress)) {
        return address(request.parameters());
    }
    return std::nullopt;
}

void BasicCommands::on_reset() {
    state().reset_unreported = true;
    state().enabled = false;
    state().open_channels = 0;
}

Reply BasicCommands::poll() {
    if (state().software_error) {
        return Reply::refuse(code::kSoftwareError);
    }
    Bytes events;
    if (std::exchange(state().reset_unreported, false)) {
        events.push_back(code::kEventReset);
    }
    for (const auto& ability : device().abilities()) {
        ability->report_events(events);
    }
    if (!state().enabled) {
        events.push_back(code::kEventDisabled);
    }
    return Reply::ok(events);
}

Reply BasicCommands::change_baud(std::uint8_t baud_code) {
    for (const BaudCode& known : kBaudCodes) {
        if (known.code == baud_code && known.rate <= state().highest_baud) {
            device().set_baud(known.rate);
            return Reply::ok();
        }
    }
    return Reply::refuse(code::kCannotProcess);
}

Reply BasicCommands::address(ByteSpan parameters) {
    const std::uint32_t operation = get_be(parameters, {0});
    if (operation == code::kRead) {
        return Reply::ok(Bytes{state().address});
    }
    if (operation != code::kWrite || get_be(parameters, {1}) > kHighestAddress) {
        return Reply::refuse(code::kOutOfRange);
    }
    state().address = parameters[1];
    return Reply::ok();
}

}  // namespace tessmark::sim
