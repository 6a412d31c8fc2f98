#include "gxphost/gxp_commands.h"
#include "notecheck/channels.h"
#include "notecheck/events.h"

/// The same bytes serve as a set-up reply, as a poll reply on both links and as a bar code. None of
/// these may even throw.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessmark;
    using namespace tessmark::notecheck;

    const GxpReply reply(ByteView(data, std::min<std::size_t>(size, gxp::kMaxDataLength)));
    const UnitSetup setup = usable_setup(reply).value_or(UnitSetup());
    Channels channels(setup, LinkKind::Encrypted);
    channel_log_lines(setup);
    spaced_device_text(reply.text());
    parse_barcode_data(reply);
    plain_reply_text(reply.bytes());
    for (const PollEvent event : plain_events(reply.bytes())) {
        channels.note_in_escrow(event.channel);
    }
    for (const PollEvent event : encrypted_events(reply.bytes())) {
        encrypted_event_text(event, setup);
        channels.credit(event.channel);
    }
    return 0;
}
