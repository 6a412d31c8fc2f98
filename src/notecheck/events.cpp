#include "notecheck/events.h"

#include <array>

#include "services/texts.h"

namespace tessmark::notecheck {
namespace {

using gxp::byte_of;
using gxp::Event;
using gxp::Reply;

constexpr auto kPlainNames = std::to_array<std::pair<std::uint8_t, Text>>({
    {byte_of(Reply::Ok), Text::ReplyOk},
    {byte_of(Reply::SlaveReset), Text::EventSlaveReset},
    {byte_of(Reply::CommandNotKnown), Text::ReplyCommandNotKnown},
    {byte_of(Reply::WrongParameterCount), Text::ReplyWrongParameterCount},
    {byte_of(Reply::ParameterOutOfRange), Text::ReplyParameterOutOfRange},
    {byte_of(Reply::CannotProcess), Text::ReplyCommandNotProcessed},
    {byte_of(Reply::SoftwareError), Text::ReplySoftwareError},
    {byte_of(Event::Disabled), Text::EventDisabled},
    {byte_of(Event::NoteRead), Text::EventNoteRead},
    {byte_of(Event::NoteClearedFront), Text::EventDispensing},
    {byte_of(Event::Rejected), Text::EventRejected},
    {byte_of(Event::Rejecting), Text::EventRejecting},
    {byte_of(Event::Stacked), Text::EventStacked},
    {byte_of(Event::Stacking), Text::EventStacking},
    {byte_of(Event::Credit), Text::EventCredit},
    {byte_of(Event::FraudAttempt), Text::EventFraudAttempt},
    {byte_of(Event::SafeJam), Text::EventSafeJam},
    {byte_of(Event::UnsafeJam), Text::EventUnsafeJam},
    {byte_of(Event::StackerFull), Text::EventStackerFull},
    {byte_of(Event::NoteClearedCashBox), Text::EventDispensed},
    {byte_of(Event::CashBoxOpen), Text::EventCashBoxRemoved},
    {byte_of(Event::CashBoxClosed), Text::EventCashBoxReplaced},
    {byte_of(Event::BarcodeValidated), Text::EventBarcodeValidated},
    {byte_of(Event::BarcodeTicketAck), Text::EventBarcodeTicketAck},
});

enum class Tail { None, Amount, CountryAndAmount };

/// A name with a tail is followed by a blank, also when the tail is empty.
struct EncryptedName {
    Event code;
    Text text;
    Tail tail = Tail::None;
};

constexpr auto kEncryptedNames = std::to_array<EncryptedName>({
    {Event::SlaveReset, Text::EncryptedEventReset},
    {Event::NoteRead, Text::EncryptedEventNoteInEscrow, Tail::CountryAndAmount},
    {Event::Credit, Text::EncryptedEventNoteCredit, Tail::CountryAndAmount},
    {Event::Rejecting, Text::EventRejecting},
    {Event::Rejected, Text::EventRejected},
    {Event::Stacking, Text::EventStacking},
    {Event::Stacked, Text::EventStacked},
    {Event::SafeJam, Text::EventSafeJam},
    {Event::UnsafeJam, Text::EventUnsafeJam},
    {Event::Disabled, Text::EventDisabled},
    {Event::FraudAttempt, Text::EventFraudAttempt, Tail::CountryAndAmount},
    {Event::StackerFull, Text::EventStackerFull},
    {Event::NoteClearedFront, Text::EncryptedEventNoteClearedFront, Tail::Amount},
    {Event::NoteClearedCashBox, Text::EncryptedEventNoteClearedCashbox, Tail::Amount},
    {Event::CashBoxOpen, Text::EncryptedEventCashboxRemoved},
    {Event::CashBoxClosed, Text::EncryptedEventCashboxReplaced},
    {Event::BarcodeValidated, Text::EncryptedEventBarcodeInEscrow},
    {Event::BarcodeTicketAck, Text::EncryptedEventBarcodeAck},
});

PollEvent event_at(ByteView reply, int offset) {
    return {static_cast<Event>(reply[offset]), reply.holds(offset + 1, 1) ? reply[offset + 1] : 0};
}

QString tail_text(Tail tail, int channel, const UnitSetup& setup) {
    if (tail == Tail::None || channel < 1 || channel > std::ssize(setup.ChannelAmounts)) {
        return {};
    }
    const QString amount = QString::number(setup.ChannelAmounts[channel - 1]);
    return tail == Tail::Amount ? amount : setup.DatasetCountry + ' ' + amount;
}

}  // namespace

QString DecodeReply(std::uint8_t byte) {
    for (const auto& [code, text] : kPlainNames) {
        if (code == byte) {
            return ' ' + GetString(text);
        }
    }
    return ' ' + QString::number(byte);
}

QString plain_reply_text(ByteView reply) {
    QString text;
    for (const std::uint8_t byte : reply) {
        text += DecodeReply(byte) + ' ';
    }
    return text;
}

std::vector<PollEvent> plain_events(ByteView reply) {
    std::vector<PollEvent> events;
    events.reserve(reply.size());
    for (int offset = 0; offset < reply.length(); ++offset) {
        events.push_back(event_at(reply, offset));
    }
    return events;
}

std::vector<PollEvent> encrypted_events(ByteView reply) {
    std::vector<PollEvent> events;
    for (int offset = 0; offset < reply.length();) {
        events.push_back(event_at(reply, offset));
        offset += gxp::carries_channel(events.back().code) ? 2 : 1;
    }
    return events;
}

QString encrypted_event_text(PollEvent event, const UnitSetup& setup) {
    if (event.code == Event::NoteRead && event.channel == 0) {
        return GetString(Text::EncryptedEventNoteRead);
    }
    for (const EncryptedName& name : kEncryptedNames) {
        if (name.code == event.code) {
            const QString text = GetString(name.text);
            return name.tail == Tail::None
                       ? text
                       : text + ' ' + tail_text(name.tail, event.channel, setup);
        }
    }
    return {};
}

}  // namespace tessmark::notecheck
