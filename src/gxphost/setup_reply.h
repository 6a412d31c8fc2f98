#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "base/bytes.h"

namespace tessmark {

inline constexpr int kMaxSetupChannels = 16;

/// What a note validator says of itself in reply to SETUP REQUEST. The three lists have one entry
/// a channel, channel 1 first.
struct UnitSetup {
    std::uint8_t UnitType = 0;
    QString FirmwareVersion;
    QString DatasetCountry;
    std::int32_t ValueMultiplier = 0;
    std::uint8_t ProtocolVersion = 0;
    int ChannelCount = 0;
    Bytes ChannelValues;
    std::vector<std::int32_t> ChannelAmounts;  ///< Value times multiplier.
    Bytes ChannelSecurity;
    std::int32_t RealValueMultiplier = 0;
};

/// Reads a whole reply, code first. Empty when it is too short for the channels that it announces.
/// Throws OutOfRange for more than 16 channels and Overflow for an amount beyond 32 bits.
std::optional<UnitSetup> parse_setup(ByteView reply);
/// The same up to the channels' security bytes, for those who need nothing that follows them.
std::optional<UnitSetup> parse_channel_setup(ByteView reply);

}  // namespace tessmark
