#include "linklib/codec/packet_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/gxp_codes.h"
#include "linklib/codec/frame.h"

namespace tessmark::link {
namespace {

using gxp::Event;

constexpr std::string_view kMasked = "**";
constexpr std::string_view kNoData = "No data in packet\n";

constexpr std::pair<gxp::Command, std::string_view> kCommandNames[] = {
    {gxp::Command::Reset, " RESET"},
    {gxp::Command::SetInhibits, " SET INHIBITS"},
    {gxp::Command::DisplayOn, " DISPLAY ON"},
    {gxp::Command::DisplayOff, " DISPLAY OFF"},
    {gxp::Command::SetupRequest, " SETUP REQUEST"},
    {gxp::Command::HostProtocol, " HOST PROTOCOL"},
    {gxp::Command::Poll, " POLL"},
    {gxp::Command::RejectNote, " REJECT NOTE"},
    {gxp::Command::Disable, " DISABLE"},
    {gxp::Command::Enable, " ENABLE"},
    {gxp::Command::SerialNumber, " GET SERIAL NUMBER"},
    {gxp::Command::UnitData, " UINT DATA"},
    {gxp::Command::ChannelValueData, " CHANNEL VALUE DATA"},
    {gxp::Command::ChannelSecurityData, " CHANNEL SECURITY DATA"},
    {gxp::Command::ChannelReteachData, " CHANNEL RE-TEACH DATA"},
    {gxp::Command::Sync, " SYNC"},
    {gxp::Command::LastReject, " LAST REJECT CODE"},
    {gxp::Command::Hold, " HOLD"},
    {gxp::Command::EnableProtocolVersionEvents, " ENABLE PROTOCOL VERSION EVENTS"},
    {gxp::Command::Expansion, " EXPANSION COMMAND"},
};

constexpr std::pair<Event, std::string_view> kEventNames[] = {
    {Event::Stacking, "STACKING,"},
    {Event::NoteClearedFront, "NOTE CLEARED FRONT "},
    {Event::NoteClearedCashBox, "NOTE CLEARED CASH BOX "},
    {Event::CashBoxOpen, "CASH BOX OPEN,"},
    {Event::CashBoxClosed, "CASH BOX CLOSED,"},
    {Event::FraudAttempt, "FRAUD ATTEMPT "},
    {Event::StackerFull, "STACKER FULL, "},
    {Event::Disabled, "DISABLED,"},
    {Event::UnsafeJam, "UNSAFE JAM,"},
    {Event::SafeJam, "SAFE JAM,"},
    {Event::Stacked, "STACKED,"},
    {Event::Rejected, "REJECTED,"},
    {Event::Rejecting, "REJECTING,"},
    {Event::Credit, "CREDIT "},
    {Event::NoteRead, "READ NOTE "},
    {Event::SlaveReset, "SLAVE RESET,"},
};

template <class Table>
std::string_view name_in(const Table& names, std::uint8_t wanted, std::string_view otherwise) {
    for (const auto& [code, name] : names) {
        if (wanted == code) {
            return name;
        }
    }
    return otherwise;
}

bool is_shown(const LoggedBytes& packet, std::int64_t offset) {
    return packet.bytes.holds(offset, 1) && offset < packet.shown;
}

std::string hex_at(const LoggedBytes& packet, std::int64_t offset) {
    if (is_shown(packet, offset)) {
        return fmt::format("{:02x}", packet.bytes[offset]);
    }
    return std::string(packet.bytes.holds(offset, 1) ? kMasked : "");
}

std::string hex_list(const LoggedBytes& packet, std::int64_t first, std::int64_t end, char after) {
    std::string text;
    for (auto offset = first; offset < std::min(end, packet.bytes.length()); ++offset) {
        text += hex_at(packet, offset) + after;
    }
    return text;
}

/// Where the CRC stands, going by the length byte where that may be looked at.
std::int64_t data_end(const LoggedBytes& packet) {
    return kDataOffset + (is_shown(packet, kLengthOffset)
                              ? packet.bytes[kLengthOffset]
                              : std::max<std::int64_t>(packet.bytes.length() - kFrameOverhead, 0));
}

std::string events_text(const LoggedBytes& packet) {
    const auto end = std::min({data_end(packet), packet.shown, packet.bytes.length()});
    std::string text = " Event data: ";
    for (std::int64_t offset = kDataOffset + 1; offset < end; ++offset) {
        const std::uint8_t event = packet.bytes[offset];
        text += name_in(kEventNames, event, "UNKNOWN EVENT,");
        if (gxp::carries_channel(Event{event}) && ++offset < end) {
            text += fmt::format("{},", packet.bytes[offset]);
        }
    }
    return text;
}

std::string data_line(const LoggedBytes& packet, std::string_view label, bool with_events) {
    if (data_end(packet) <= kDataOffset + 1) {
        return std::string(kNoData);
    }
    return fmt::format("{}{}{}\n", label, hex_list(packet, kDataOffset + 1, data_end(packet), ','),
                       with_events ? events_text(packet) : "");
}

std::string packet_text(const LoggedBytes& packet, const std::string& data_lines) {
    const auto crc = data_end(packet);
    return fmt::format(
        "[{}]\n"
        "Start byte:         {}\n"
        "Address/seq byte:   {}\n"
        "Data length:        {}\n"
        "{}"
        "CRCL:               {}\n"
        "CRCH:               {}\n",
        hex_list(packet, 0, crc + 2, ' '), hex_at(packet, 0), hex_at(packet, kAddressOffset),
        hex_at(packet, kLengthOffset), data_lines, hex_at(packet, crc), hex_at(packet, crc + 1));
}

}  // namespace

std::string sent_packet_text(const LoggedBytes& packet) {
    const std::uint8_t command = is_shown(packet, kDataOffset) ? packet.bytes[kDataOffset] : 0;
    return packet_text(packet,
                       fmt::format("Command:            {}{}\n{}", hex_at(packet, kDataOffset),
                                   name_in(kCommandNames, command, " UNKNOWN COMMAND"),
                                   data_line(packet, "Command Data:       ", false)));
}

std::string received_packet_text(const LoggedBytes& packet, bool answers_poll) {
    return packet_text(packet,
                       fmt::format("Generic reply:      {}\n{}", hex_at(packet, kDataOffset),
                                   data_line(packet, "Reply Data:         ", answers_poll)));
}

}  // namespace tessmark::link
