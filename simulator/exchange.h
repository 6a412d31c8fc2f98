#pragma once

#include <initializer_list>

#include "simulator/codes.h"
#include "simulator/faults.h"
#include "simulator/octets.h"

namespace tessmark::sim {

/// One command, as an ability sees it.
struct Request {
    Bytes data;              ///< From the command code on. Never empty.
    bool encrypted = false;  ///< Whether it was unwrapped from an encrypted packet.

    /// Whether it is exactly these bytes.
    bool is(std::initializer_list<std::uint8_t> bytes) const { return data == Bytes(bytes); }
    bool begins(std::initializer_list<std::uint8_t> bytes) const {
        return begins_with(data, bytes);
    }
    bool is_function(std::uint8_t function, std::uint8_t group = code::kEngineering) const {
        return begins({code::kExpansion, group, function});
    }
    /// What follows the command code, or the function byte of an expansion command.
    ByteSpan parameters() const { return cut(data, data.front() == code::kExpansion ? 3 : 1); }
};

/// The device's answer to a command.
struct Reply {
    Bytes data;        ///< From the generic code on. Empty for no answer at all.
    bool raw = false;  ///< Sent as it is, not as a packet.

    static Reply ok(ByteSpan payload = {}) { return {joined({Bytes{code::kOk}, payload})}; }
    static Reply refuse(std::uint8_t generic_code) { return {Bytes{generic_code}}; }
};

/// An entry in the record of what the device received.
struct Received {
    Bytes data;
    std::uint8_t address = 0;
    bool sequence = false;
    int baud = 0;            ///< The host's rate at the time.
    bool repeated = false;   ///< It had the sequence bit of the one before, so it was not run.
    bool encrypted = false;  ///< Unwrapped from the entry before it.
    Step step = Step::None;
};

/// A download that arrived completely.
struct Download {
    enum class Kind {
        Packets,
        RamProgram,
        Blocks,  ///< Fast and combined downloads look alike from the device's side.
    };

    Kind kind;
    Bytes image;    ///< The file: header, RAM code and data.
    Bytes padding;  ///< What filled up the last block.
    int baud = 0;   ///< The host's rate during the transfer.
};

}  // namespace tessmark::sim
