#include "simulator/abilities/console.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "simulator/device.h"

namespace tessmark::sim {
namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr std::array<Named<FaultKind>, 7> kFaultNames{{
    {"silence", FaultKind::Silence},
    {"lost-reply", FaultKind::LostReply},
    {"bad-crc", FaultKind::BadCrc},
    {"refusal", FaultKind::Refusal},
    {"short-reply", FaultKind::ShortReply},
    {"wrong-echo", FaultKind::WrongEcho},
    {"unplug", FaultKind::Unplug},
}};

constexpr std::array<Named<Step>, 7> kStepNames{{
    {"program", Step::Program},
    {"header", Step::Header},
    {"ram-code", Step::RamCode},
    {"content", Step::Content},
    {"raw-header", Step::RawHeader},
    {"block", Step::Block},
    {"status", Step::Status},
}};

template <class T, std::size_t N>
T one_of(const std::array<Named<T>, N>& names, Words& words) {
    std::string known;
    for (const auto& [name, value] : names) {
        if (words.take(name)) {
            return value;
        }
        known += fmt::format(" {}", name);
    }
    throw std::invalid_argument("expected one of:" + known);
}

Fault read_fault(Words& words) {
    Fault fault{one_of(kFaultNames, words)};
    while (!words.done()) {
        if (words.take("on")) {
            fault.command = words.hex();
        } else if (words.take("at")) {
            fault.step = one_of(kStepNames, words);
        } else if (words.take("nth")) {
            fault.nth = static_cast<int>(words.number(Fault::kAlways));
        } else if (words.take("times")) {
            fault.times = static_cast<int>(words.number(Fault::kAlways));
        } else if (words.take("reply")) {
            fault.reply = words.hex();
        } else if (words.take("length")) {
            fault.length = words.number();
        } else {
            throw std::invalid_argument("not part of a fault: " + words.word());
        }
    }
    return fault;
}

}  // namespace

std::optional<std::string> Console::obey(Words& words) {
    if (words.take("status")) {
        return status();
    }
    if (words.take("help")) {
        return all_help();
    }
    if (words.take("fault")) {
        words.take("clear") ? device().faults().clear() : device().faults().add(read_fault(words));
    } else if (words.take("unplug")) {
        device().unplug();
    } else if (words.take("replug")) {
        device().replug();
    } else if (words.take("reset")) {
        device().restart();
    } else if (words.take("address")) {
        state().address = words.number(kHighestAddress);
    } else if (words.take("serial")) {
        state().serial_number = words.number();
    } else if (words.take("software-error")) {
        state().software_error = words.on();
    } else if (words.take("pace")) {
        device().line().set_paced(words.on());
    } else {
        return std::nullopt;
    }
    return "";
}

std::string Console::help() const {
    return "status\n"
           "unplug | replug | reset\n"
           "address N | serial N\n"
           "software-error on|off\n"
           "pace on|off\n"
           "fault KIND [on HEX] [at STEP] [nth N] [times N] [reply HEX] [length N]\n"
           "fault clear\n";
}

std::string Console::status() const {
    return fmt::format("{} at address {}, serial number {}{}, firmware {}, dataset {}{}{}",
                       state().hardware.name, state().address, state().serial_number,
                       state().serial_command ? "" : " (in memory only)", state().firmware,
                       state().dataset().code, state().software_error ? ", software error" : "",
                       device().line().terminal().plugged() ? "" : ", unplugged");
}

std::string Console::all_help() const {
    std::string text;
    for (const auto& ability : device().abilities()) {
        text += ability->help();
    }
    return text + "quit";
}

}  // namespace tessmark::sim
