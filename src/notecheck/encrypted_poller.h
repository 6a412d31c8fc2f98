#pragma once

#include "gxphost/session.h"
#include "notecheck/events.h"
#include "notecheck/poller.h"

namespace tessmark::notecheck {

/// The note check over the encrypted link, always at address 0. That link reports its own failures.
class EncryptedPoller : public Poller {
public:
    enum class Start {
        Polling,
        NoPort,
        UsePlainLink,  ///< The validator lacks the link, or does not ask for it.
        Failed,
    };

    EncryptedPoller(Session& session, CheckState& state);

    Start start(int port);
    /// Shows the name of the last command once, unless it was a poll, which shows itself.
    void show_pending_command();

    void tick() override;
    std::optional<Milliseconds> next_tick() const override;
    bool set_inhibits(ChannelMask mask) override;
    void reject() override;
    void stop() override;

private:
    bool connect();
    bool enable_barcodes();
    bool begin_polling();
    bool send_inhibits(ChannelMask mask);
    void show_command();
    void show_progress(const QString& text);
    void ShowEventText(const QString& text);
    bool poll();
    bool follow_event(PollEvent event);
    bool read_barcode();

    GXPProc& link_;
    GXPBNVModule& validator_;
    CheckState& state_;
    PortGuard port_;
    bool polling_ = false;
};

}  // namespace tessmark::notecheck
