#pragma once

#include "gxphost/session.h"
#include "langlib/text.h"
#include "notecheck/events.h"
#include "notecheck/poller.h"

namespace tessmark::notecheck {

/// The note check over plain GXP, at the current port and address.
class PlainPoller : public Poller {
public:
    PlainPoller(Session& session, CheckState& state);

    /// Connects, reads the channels and enables the validator. A failure stands in the panels.
    bool start();

    void tick() override;
    std::optional<Milliseconds> next_tick() const override;
    bool set_inhibits(ChannelMask mask) override;
    void reject() override;
    void stop() override;

private:
    bool open_port();
    bool synchronise();
    bool wait_for_end_of_reset();
    bool read_channels();
    void enable_barcodes();
    GxpReply send(Text shown_as, gxp::Command command, const Bytes& parameters = {});
    bool send_inhibits(ChannelMask mask);

    /// Shows and logs a reply, and acts on what any reply may say. A time-out ends the polling.
    void ShowReply(const GxpReply& reply, QString& panel);
    void follow_reply_byte(std::uint8_t byte);
    void follow_event(PollEvent event);
    void hold_if_wanted();

    Session& session_;
    GXPCommands& commands_;
    CheckState& state_;
    PortGuard port_;
    bool polling_ = false;
};

}  // namespace tessmark::notecheck
