#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "simulator/codes.h"
#include "simulator/octets.h"

namespace tessmark::sim {

enum class FaultKind {
    Silence,     ///< The device does not hear it.
    LostReply,   ///< The device acts, but its answer is lost.
    BadCrc,      ///< The device acts, but its answer is damaged.
    Refusal,     ///< The device does not act, and answers Fault::reply. Raw steps get a wrong echo.
    ShortReply,  ///< The device acts, but answers only Fault::length bytes. Raw steps get no echo.
    WrongEcho,   ///< A wrong echo to a raw step; the wrong sequence bit on a packet.
    Unplug,      ///< The device loses its cable and its power. Strikes once.
};

/// The steps of a download. Those that are plain commands (SYNC, the baud command, POLL, RESET)
/// are chosen by Fault::command instead.
enum class Step {
    None,
    Program,
    Header,     ///< The header packet of a fast, RAM or combined download.
    RamCode,    ///< The echo of the RAM code's check byte.
    Content,    ///< The echo to the content byte.
    RawHeader,  ///< The echo to the second, raw header.
    Block,      ///< Each data block, raw or as a packet.
    Status,     ///< The program status of a packet download.
};

/// The bytes of a file are no command, whatever they begin with.
constexpr bool carries_file_data(Step step) {
    return step == Step::Header || step == Step::Block;
}

/// Something that goes wrong, and when. With neither `command` nor `step`, every exchange counts.
struct Fault {
    static constexpr int kAlways = std::numeric_limits<int>::max();

    FaultKind kind = FaultKind::Silence;
    Bytes command;           ///< Only commands that begin with these bytes count.
    Step step = Step::None;  ///< Only this step counts.
    int nth = 1;             ///< The first of those occasions on which it strikes.
    int times = kAlways;     ///< How often it strikes. A packet that is sent again counts again.
    Bytes reply{code::kCannotProcess};
    std::size_t length = 1;
};

/// The faults that are waiting to strike.
class Faults {
public:
    void add(Fault fault) { waiting_.push_back(std::move(fault)); }
    void clear() { waiting_.clear(); }

    /// Counts an occasion and returns the earliest-added fault that strikes on it.
    std::optional<Fault> strike(ByteSpan command, Step step);
    int struck() const { return struck_; }

private:
    std::vector<Fault> waiting_;
    int struck_ = 0;
};

}  // namespace tessmark::sim
