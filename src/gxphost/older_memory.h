#pragma once

#include <cstdint>
#include <optional>

#include "gxphost/gxp_commands.h"

/// The memory of a ZR3 or ZR4.
namespace tessmark::older_memory {

/// The dataset's parameter block. Its face records run downwards from here.
inline constexpr std::uint32_t kParameters = 0x0FFB00;

/// What the validator is. The settings overlap the end of this block.
namespace identity {
inline constexpr std::uint32_t kAddress = 0x0FFE64;
enum Offset : int { kGxpAddress = 1, kFirmwareText = 47, kSerialNumber = 62 };
inline constexpr int kFirmwareTextLength = 15;
}  // namespace identity

namespace settings {
inline constexpr std::uint32_t kAddress = 0x0FFE80;
enum Offset : int { kMDBOptionBits = 40, kEscrow = 70, kHeadType = 75, kOptionFlags = 76 };
inline constexpr std::uint8_t kEscrowOff = 0;
inline constexpr std::uint8_t kEscrowOn = 255;
}  // namespace settings

/// The validator's sensors, by the code that it keeps for them.
enum Head : std::uint8_t { kOpticalHead = 6, kMagHead = 10, kMultiHead = 11 };

inline Bytes request(std::int64_t address) {
    return gxp::memory_request(gxp::AddressWidth::Older, address);
}

/// Needs an open port. Empty for a refusal or a short reply.
inline std::optional<MemoryBlock> read(GXPCommands& commands, std::int64_t address) {
    return commands.send_command(request(address)).payload<MemoryBlock>();
}

}  // namespace tessmark::older_memory
