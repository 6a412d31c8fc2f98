#pragma once

#include <functional>

#include "notecheck/channels.h"
#include "notecheck/check_log.h"

namespace tessmark::notecheck {

enum class Side { Master, Slave };

/// All that the note check shows, and what the user has chosen in it.
struct CheckState {
    /// Show a text in the command or the reply panel, and log it.
    void show_command(const QString& text);
    void show_reply(const QString& text);
    void show_device(const QString& firmware_text, const QString& dataset_code);
    void show_channels(const UnitSetup& setup, LinkKind kind);

    std::optional<LinkKind> link;
    QString command_panel;
    QString reply_panel;
    QString device_panel;
    QString dataset_panel;
    Channels channels;
    bool reads_barcodes = false;
    QString barcode;

    bool can_start = true;
    bool can_stop = false;
    bool hold_escrow = false;
    bool HoldingNote = false;
    bool offers_decision = false;  ///< Accept and Reject are shown.
    CheckLog log;

    /// For the window: something above has changed in the middle of a sequence.
    std::function<void()> changed = [] {};
    std::function<void(Side)> flash = [](Side) {};
    /// From the window: it waits to close, so a start-up should end early.
    std::function<bool()> abandoned = [] { return false; };
};

}  // namespace tessmark::notecheck
