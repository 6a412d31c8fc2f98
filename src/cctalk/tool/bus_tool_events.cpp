#include <utility>

#include "cctalk/tool/bus_tool.h"
#include "cctalk/tool/event_names.h"
#include "services/texts.h"

namespace tessmark::ccTalk {

void BusTool::DecodePoll(cctDevice& device, const cctCommand& command) {
    const Bytes reply = command.reply_data().to_bytes();
    News news;
    if (device.Address == kBillValidator) {
        const EncryptedEvents encrypted = [&] { return read_encrypted_events(device); };
        news = take_news(device.Address, bill_events_, reply,
                         device.DESEncrypted ? encrypted : nullptr);
    } else if (device.Address == kCoinAcceptor || device.Address == kPayout) {
        EventCursor cursor{device.LastEventNo, device.ResetSeen};
        news = take_news(device.Address, cursor, reply);
        device.LastEventNo = cursor.last;
        device.ResetSeen = cursor.reset_seen;
    }
    if (news.reset) {
        add_event_line(device.CatName + GetString(Text::DeviceWasReset));
    }
    for (const Event& event : news.events) {
        DecodeEvQ(device.Address, event);
    }
    // Last, because the events after a credit start the list afresh.
    if (news.lost) {
        add_event_line(GetString(Text::EventsLostSinceLastPoll));
    }
}

std::optional<Bytes> BusTool::read_encrypted_events(cctDevice& device) {
    const std::uint8_t challenge = random_challenge();
    const auto plain =
        des_.decipher(bus_.send(Header::ReadEncryptedEvents, device, {challenge}).reply_data());
    return plain ? plain_event_reply(*plain, challenge) : std::nullopt;
}

void BusTool::DecodeEvQ(std::uint8_t address, const Event& event) {
    if (std::exchange(clear_events_, false)) {
        state_.events.clear();
    }
    if (address == kBillValidator) {
        decode_bill_event(event);
    } else {
        add_event_line(address == kPayout ? payout_event_line(event) : coin_event_line(event));
    }
}

void BusTool::decode_bill_event(const Event& event) {
    const BillEffect effect = bill_event_effect(event);
    if (effect == BillEffect::Escrow && !state_.escrow_mode) {
        add_event_line(GetString(Text::ValidatorNotInEscrowMode));
        add_event_line(GetString(Text::NoNoteInEscrow));
    }
    add_event_line(bill_event_line(event));
    switch (effect) {
    case BillEffect::Credit:
        note_stacked(event.a);
        break;
    case BillEffect::Escrow:
        note_in_escrow(event.a);
        break;
    case BillEffect::MasterInhibited:
        set_master_inhibit(true);
        break;
    case BillEffect::NoteGone:
        state_.note_waits = false;
        dim_lamps();
        break;
    case BillEffect::Stopped:
        dim_lamps();
        break;
    case BillEffect::BarCodeRead:
        AddCommandToQ(DeviceKind::BillValidator, Header::ReadBarcodeData);
        break;
    case BillEffect::None:
        break;
    }
}

void BusTool::note_stacked(int channel) {
    const Channel* credited = state_.table.credit(channel);
    if (credited != nullptr) {
        state_.last_credit = GetString(Text::LastCredit) + ' ' + credited->code;
        if (credited->scaling) {
            state_.last_credit += ' ' + number_text(credited->value);
        }
    }
    clear_events_ = true;
    view_.show_state();
    view_.show_credit(credited != nullptr ? credited->code : QString());
}

void BusTool::note_in_escrow(int channel) {
    if (state_.escrow_mode && state_.hold_in_escrow) {
        state_.note_waits = true;
    }
    state_.table.light(channel, Glow::Escrow);
    state_.last_credit.clear();
    view_.show_state();
    if (!state_.hold_in_escrow) {
        route_note(state_.escrow_mode ? Route::Stack : Route::Return);
    }
}

void BusTool::add_event_line(const QString& line) {
    if (!line.isEmpty()) {
        state_.events << line;
    }
    view_.show_state();
}

}  // namespace tessmark::ccTalk
