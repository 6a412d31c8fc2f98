#include "simulator/abilities/note_path.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "simulator/device.h"

namespace tessmark::sim {
namespace {

constexpr std::uint8_t kReject = 0x08;
constexpr std::uint8_t kHold = 0x18;
constexpr std::uint8_t kEnableNewerEvents = 0x19;
constexpr std::uint8_t kGetBarCodeSetup = 0x23;
constexpr std::uint8_t kSetBarCodeSetup = 0x24;
constexpr std::uint8_t kSetBarCodeInhibit = 0x26;
constexpr std::uint8_t kGetBarCode = 0x27;

constexpr std::uint8_t kRead = 0xEF;
constexpr std::uint8_t kCredit = 0xEE;
constexpr std::uint8_t kRejecting = 0xED;
constexpr std::uint8_t kRejected = 0xEC;
constexpr std::uint8_t kStacked = 0xEB;
constexpr std::uint8_t kFraud = 0xE6;
constexpr std::uint8_t kTicketValidated = 0xE5;
constexpr std::uint8_t kTicketStacked = 0xD1;
constexpr std::uint8_t kStacking = 0xCC;

const std::map<std::string, std::uint8_t> kFaultEvents{
    {"safe-jam", 0xEA},        {"unsafe-jam", 0xE9},       {"stacker-full", 0xE7},
    {"cashbox-removed", 0xE3}, {"cashbox-replaced", 0xE4}, {"fraud", kFraud}};

constexpr std::uint32_t kHighestChannel = 16;
constexpr std::size_t kLongestBarCode = 24;
constexpr std::uint8_t kBothReadersFitted = 3;
constexpr std::uint8_t kTicketInhibitBit = 0x02;
constexpr std::uint8_t kTicketInEscrow = 1;

}  // namespace

std::optional<Reply> NotePath::handle(const Request& request) {
    if (request.is({kEnableNewerEvents})) {
        return Reply::ok();
    }
    if (request.is({kHold}) || request.is({kReject})) {
        if (stage_ != Stage::Escrow) {
            return Reply::refuse(code::kCannotProcess);
        }
        stage_ = request.is({kReject}) ? Stage::Refused : Stage::Escrow;
        return Reply::ok();
    }
    return state().hardware.family == Family::Table ? handle_bar_code(request) : std::nullopt;
}

std::optional<Reply> NotePath::handle_bar_code(const Request& request) {
    if (request.is({kGetBarCodeSetup})) {
        return Reply::ok(joined({Bytes{kBothReadersFitted}, bar_code_setup_}));
    }
    if (request.begins({kSetBarCodeSetup})) {
        bar_code_setup_ = copy_of(cut(request.parameters(), 0, bar_code_setup_.size()));
        return Reply::ok();
    }
    if (request.begins({kSetBarCodeInhibit})) {
        tickets_inhibited_ = (get_be(request.parameters(), {0}) & kTicketInhibitBit) != 0;
        return Reply::ok();
    }
    if (request.is({kGetBarCode})) {
        const std::string digits = stage_ == Stage::Escrow ? waiting_.front().bar_code : "";
        return Reply::ok(digits.empty() ? Bytes{0, 0}
                                        : joined({Bytes{kTicketInEscrow},
                                                  big_endian(digits.size(), 1), ascii(digits)}));
    }
    return std::nullopt;
}

void NotePath::report_events(Bytes& events) {
    extend(events, std::exchange(unreported_, {}));
    if (!waiting_.empty()) {
        extend(events, advance());
    }
}

Bytes NotePath::advance() {
    const Paper paper = waiting_.front();
    const bool is_ticket = !paper.bar_code.empty();
    const auto move_to = [this](Stage next, Bytes events) {
        stage_ = next;
        return events;
    };
    switch (stage_) {
    case Stage::Slot:
        if (state().enabled) {
            return move_to(Stage::Reading, {kRead, 0});
        }
        ++returned_;
        leave();
        return {};
    case Stage::Reading:
        if (!is_welcome(paper)) {
            return move_to(Stage::Rejecting, {kRejecting});
        }
        return move_to(Stage::Escrow,
                       is_ticket ? Bytes{kTicketValidated} : Bytes{kRead, paper.channel});
    case Stage::Escrow:
        return move_to(Stage::Stacking, {kStacking});
    case Stage::Stacking:
        stacked_.push_back(paper.channel);
        leave();
        return is_ticket ? Bytes{kTicketStacked, kStacked}
                         : Bytes{kCredit, paper.channel, kStacked};
    case Stage::Refused:
        return move_to(Stage::Rejecting, {kRejecting});
    case Stage::Rejecting:
        break;
    }
    ++returned_;
    leave();
    return {kRejected};
}

bool NotePath::is_welcome(const Paper& paper) const {
    if (!paper.bar_code.empty()) {
        return !tickets_inhibited_ && bar_code_setup_.front() != 0;
    }
    const std::vector<std::uint32_t> values = state().dataset().values;
    const std::size_t index = paper.channel - 1;
    return index < values.size() && values[index] != 0 && (state().open_channels >> index & 1) != 0;
}

void NotePath::leave() {
    waiting_.pop_front();
    stage_ = Stage::Slot;
}

void NotePath::on_reset() {
    returned_ += static_cast<int>(waiting_.size());
    waiting_.clear();
    stage_ = Stage::Slot;
    unreported_.clear();
    tickets_inhibited_ = true;
}

std::optional<std::string> NotePath::obey(Words& words) {
    if (words.take("insert")) {
        waiting_.push_back({.channel = static_cast<std::uint8_t>(words.number(kHighestChannel))});
    } else if (words.take("ticket")) {
        waiting_.push_back({.bar_code = words.word().substr(0, kLongestBarCode)});
    } else if (words.take("event")) {
        queue_event(words);
    } else {
        return std::nullopt;
    }
    return "";
}

void NotePath::queue_event(Words& words) {
    const auto event = kFaultEvents.find(words.word());
    if (event == kFaultEvents.end()) {
        throw std::invalid_argument("unknown event; try help");
    }
    const Bytes channel =
        event->second == kFraud ? big_endian(words.number(kHighestChannel), 1) : Bytes();
    extend(unreported_, joined({Bytes{event->second}, channel}));
}

std::string NotePath::help() const {
    return "insert N         feed a note of channel N; 0 is one that no channel knows\n"
           "ticket DIGITS    feed a bar-code ticket\n"
           "event safe-jam|unsafe-jam|stacker-full|cashbox-removed|cashbox-replaced|fraud N\n";
}

}  // namespace tessmark::sim
