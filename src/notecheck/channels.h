#pragma once

#include <array>
#include <bitset>
#include <optional>

#include <QStringList>

#include "gxphost/gxp_reply.h"
#include "gxphost/setup_reply.h"

namespace tessmark::notecheck {

inline constexpr int kChannelCount = kMaxSetupChannels;

/// Bit 0 is channel 1. A set bit lets the channel take notes.
using ChannelMask = std::bitset<kChannelCount>;

std::uint8_t low_byte(ChannelMask mask);
std::uint8_t high_byte(ChannelMask mask);

enum class LinkKind { Plain, Encrypted };
enum class ChannelState { Enabled, Inhibited, InEscrow };

struct Channel {
    bool has_row = false;
    bool has_button = false;
    std::int32_t amount = 0;
    int notes = 0;
    bool in_escrow = false;
};

/// The validator's channels, numbered from 1. A number from the device may be anything: what names
/// no channel with a row is ignored.
class Channels {
public:
    Channels() = default;
    Channels(const UnitSetup& setup, LinkKind link);

    const Channel& operator[](int number) const { return channels_.at(number - 1); }
    ChannelState state(int number) const;

    void note_in_escrow(int number);
    void credit(int number);
    /// Puts out one channel's escrow light, so that its button shows its inhibit again.
    void leave_escrow(int number);
    void empty_escrow();

    /// The mask with one channel switched over, and every channel without a button inhibited.
    ChannelMask toggled(int number) const;
    /// Only what the validator has confirmed goes in here.
    ChannelMask enabled = ChannelMask().set();

private:
    Channel* with_row(int number);

    std::array<Channel, kChannelCount> channels_{};
};

/// What a reply to SETUP REQUEST says. Empty for a refusal and for any that cannot be trusted.
std::optional<UnitSetup> usable_setup(const GxpReply& reply);

/// One line for the log for each channel that has a value.
QStringList channel_log_lines(const UnitSetup& setup);

/// A firmware text with its fields set apart. Empty for one of no known family.
std::optional<QString> spaced_device_text(const QString& firmware_text);

}  // namespace tessmark::notecheck
