#pragma once

#include <vector>

#include <QString>

#include "base/gxp_codes.h"
#include "gxphost/setup_reply.h"

/// The two links word their events differently on purpose: users compare logs with earlier ones.
namespace tessmark::notecheck {

/// One event of a POLL reply. Its code may be any byte, and so may its channel.
struct PollEvent {
    gxp::Event code;
    int channel = 0;
};

/// A blank and the name of one byte of a plain reply, in the chosen language.
QString DecodeReply(std::uint8_t byte);
/// Every byte of a plain reply by its name, reply code first.
QString plain_reply_text(ByteView reply);
/// The plain link takes every byte for an event, with the byte after it as its channel.
std::vector<PollEvent> plain_events(ByteView reply);

/// The encrypted link skips the channel of an event that has one.
std::vector<PollEvent> encrypted_events(ByteView reply);
/// In English. Empty for an event that has no text. An unknown channel has no amount.
QString encrypted_event_text(PollEvent event, const UnitSetup& setup);

}  // namespace tessmark::notecheck
