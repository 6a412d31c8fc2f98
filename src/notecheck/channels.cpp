#include "notecheck/channels.h"

#include "base/runtime_error.h"

namespace tessmark::notecheck {
namespace {

constexpr int kHighestSecurity = 4;

/// Each "#" takes the next character of the firmware text. The first matching prefix applies.
constexpr std::array<std::pair<const char*, const char*>, 4> kDeviceTextPatterns{{
    {"ZR6", "#### #.## ## ### ### "},
    {"ZR0", "###### #.## #### ### "},
    {"ZR", "### ##.## ## ### ### "},
    {"ZT", "###### #.## #### ### "},
}};

QString fill_pattern(const QString& pattern, const QString& text) {
    QString result;
    qsizetype next = 0;
    for (const QChar mark : pattern) {
        result += mark == '#' ? text.mid(next++, 1) : QString(mark);
    }
    return result;
}

}  // namespace

std::uint8_t low_byte(ChannelMask mask) {
    return static_cast<std::uint8_t>(mask.to_ulong());
}

std::uint8_t high_byte(ChannelMask mask) {
    return low_byte(mask >> 8);
}

Channels::Channels(const UnitSetup& setup, LinkKind link) {
    for (int index = 0; index < setup.ChannelCount; ++index) {
        Channel& channel = channels_.at(index);
        channel.amount = setup.ChannelAmounts.at(index);
        channel.has_row = setup.ChannelValues.at(index) != 0;
        channel.has_button = link == LinkKind::Plain ? channel.has_row : channel.amount >= 1;
    }
}

ChannelState Channels::state(int number) const {
    if ((*this)[number].in_escrow) {
        return ChannelState::InEscrow;
    }
    return enabled.test(number - 1) ? ChannelState::Enabled : ChannelState::Inhibited;
}

Channel* Channels::with_row(int number) {
    const bool known = number >= 1 && number <= kChannelCount && (*this)[number].has_row;
    return known ? &channels_.at(number - 1) : nullptr;
}

void Channels::note_in_escrow(int number) {
    if (Channel* channel = with_row(number)) {
        channel->in_escrow = true;
    }
}

void Channels::credit(int number) {
    if (Channel* channel = with_row(number)) {
        channel->in_escrow = false;
        ++channel->notes;
    }
}

void Channels::leave_escrow(int number) {
    if (Channel* channel = with_row(number)) {
        channel->in_escrow = false;
    }
}

void Channels::empty_escrow() {
    for (Channel& channel : channels_) {
        channel.in_escrow = false;
    }
}

ChannelMask Channels::toggled(int number) const {
    ChannelMask mask = ChannelMask(enabled).flip(number - 1);
    for (int index = 0; index < kChannelCount; ++index) {
        mask[index] = mask[index] && channels_.at(index).has_button;
    }
    return mask;
}

std::optional<UnitSetup> usable_setup(const GxpReply& reply) try {
    return reply.ok() ? parse_channel_setup(reply.bytes()) : std::nullopt;
} catch (const RuntimeError&) {
    return std::nullopt;
}

QStringList channel_log_lines(const UnitSetup& setup) {
    QStringList lines;
    QString security_digit;
    for (int index = 0; index < setup.ChannelCount; ++index) {
        if (setup.ChannelValues.at(index) == 0) {
            continue;
        }
        const int security = setup.ChannelSecurity.at(index);
        if (security >= 1 && security <= kHighestSecurity) {
            security_digit = QString::number(security);
        }
        lines
            << QString(" Ch %1 value  \t%2  ").arg(index + 1).arg(setup.ChannelAmounts.at(index)) +
                   security_digit;
    }
    return lines;
}

std::optional<QString> spaced_device_text(const QString& firmware_text) {
    for (const auto& [prefix, pattern] : kDeviceTextPatterns) {
        if (firmware_text.startsWith(prefix)) {
            return fill_pattern(pattern, firmware_text);
        }
    }
    return std::nullopt;
}

}  // namespace tessmark::notecheck
