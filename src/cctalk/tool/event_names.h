#pragma once

#include <QString>

#include "cctalk/tool/event_buffer.h"

/// The lines of the event list. An event without a line gives an empty text.
namespace tessmark::ccTalk {

QString coin_event_line(const Event& event);
QString payout_event_line(const Event& event);
QString bill_event_line(const Event& event);

/// What a bill validator's event means for the host.
enum class BillEffect {
    None,
    Credit,
    Escrow,
    MasterInhibited,
    NoteGone,  ///< No note waits any more, and none is under way.
    Stopped,   ///< No note is under way.
    BarCodeRead,
};

BillEffect bill_event_effect(const Event& event);

/// "Channel 3".
QString channel_name(int channel);

}  // namespace tessmark::ccTalk
