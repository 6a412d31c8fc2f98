#pragma once

#include <array>
#include <optional>

#include "gxphost/gxp_commands.h"

/// The memory of a ZR3 or ZR4.
namespace tessmark::programming::older_memory {

/// The dataset's parameter block. Its face records run downwards from here.
inline constexpr int kParameters = 0x0FFB00;
inline constexpr int kHead = 0x0FFECB;

inline constexpr int kReadSize = 128;
using Block = std::array<std::uint8_t, kReadSize>;

/// Needs an open port. Empty for a refusal or a short reply.
inline std::optional<Block> read(GXPCommands& commands, std::int64_t address) {
    constexpr int kAddressSize = 3;
    Bytes parameters{gxp::kRead};
    append_number(parameters, kAddressSize, ByteOrder::Big, address);
    return commands.send_command(gxp::Function::Memory, parameters).payload<Block>();
}

}  // namespace tessmark::programming::older_memory
