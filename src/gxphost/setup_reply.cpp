#include "gxphost/setup_reply.h"

#include "services/numbers.h"

namespace tessmark {
namespace {

enum Offset : int {
    kUnitType = 1,
    kFirmwareVersion = 2,
    kCountry = 6,
    kMultiplier = 9,
    kChannelCount = 12,
    kChannelValues = 13,
};

constexpr int kMultiplierSize = 3;

std::int32_t multiplier_at(ByteView reply, int offset) {
    return static_cast<std::int32_t>(reply.number(offset, kMultiplierSize, ByteOrder::Big));
}

}  // namespace

std::optional<UnitSetup> parse_channel_setup(ByteView reply) {
    if (!reply.holds(kChannelCount, 1)) {
        return std::nullopt;
    }
    const int count = reply[kChannelCount];
    if (count > kMaxSetupChannels) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    const int security = kChannelValues + count;
    if (!reply.holds(security, count)) {
        return std::nullopt;
    }
    UnitSetup setup{
        .UnitType = reply[kUnitType],
        .FirmwareVersion = from_latin1(reply.text(kFirmwareVersion, kCountry - kFirmwareVersion)),
        .DatasetCountry = from_latin1(reply.text(kCountry, kMultiplier - kCountry)),
        .ValueMultiplier = multiplier_at(reply, kMultiplier),
        .ChannelCount = count,
        .ChannelValues = reply.slice(kChannelValues, count).to_bytes(),
        .ChannelSecurity = reply.slice(security, count).to_bytes(),
    };
    for (const std::int64_t value : setup.ChannelValues) {
        setup.ChannelAmounts.push_back(narrow<std::int32_t>(value * setup.ValueMultiplier));
    }
    return setup;
}

std::optional<UnitSetup> parse_setup(ByteView reply) {
    auto setup = parse_channel_setup(reply);
    if (!setup) {
        return std::nullopt;
    }
    const int real_multiplier = kChannelValues + 2 * setup->ChannelCount;
    const int protocol_version = real_multiplier + kMultiplierSize;
    if (!reply.holds(protocol_version, 1)) {
        return std::nullopt;
    }
    setup->RealValueMultiplier = multiplier_at(reply, real_multiplier);
    setup->ProtocolVersion = reply[protocol_version];
    return setup;
}

}  // namespace tessmark
