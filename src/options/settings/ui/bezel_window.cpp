/*
 * Lets the user try a bezel colour on the device and store it. Loading takes the port lease,
 * activation reads the stored setting into the form, and from then on Timer2 sends the bars'
 * current levels at a fixed interval. Moving a bar only updates the form; the device follows at
 * the next tick. Apply stores at once, or after the preview that is under way, and unloading stops
 * the timer before the port is given up.
 */
#include "options/settings/ui/bezel_window.h"

#include <QColorDialog>
#include <QScopedValueRollback>

#include "gxphost/device_operations.h"
#include "services/texts.h"
#include "services/waits.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

constexpr Milliseconds kPreviewInterval(500);

}  // namespace

frmBezel::frmBezel(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmBezel"), session_(session), form_(this) {
    setWindowTitle(GetString(Text::BezelColourTitle));
    set_fixed_border();
    set_default_buttons(nullptr, form_.bttnCancel);
    on_click(form_.bttnApply, [this] { bttnApply_Click(); });
    on_click(form_.bttnCancel, [this] { unload(); });
    for (QScrollBar* bar : form_.sb1) {
        on(bar, &QScrollBar::valueChanged, "sb1_Change", PortUse::None,
           [this] { form_.UpdateColourDisplay(); });
    }
    const auto choose_colour = [this] {
        return handle("picColour_DblClick", PortUse::None, [this] { picColour_DblClick(); });
    };
    events_.on(form_.picColour, QEvent::MouseButtonDblClick,
               [choose_colour](QEvent&) { return choose_colour(); });
    events_.on_enter(form_.picColour, choose_colour);
    Timer2.setInterval(kPreviewInterval);
    connect(&Timer2, &QTimer::timeout, this, [this] {
        // A tick that falls into another handler, such as one with a dialog open, is dropped. The
        // timer repeats, so a later tick sends whatever the levels are by then.
        if (!handler_running()) {
            handle("Timer2_Timer", PortUse::None, [this] { Timer2_Timer(); });
        }
    });
}

void frmBezel::Form_Load() {
    if (require_free_port(session_)) {
        // Kept until Form_Unload, so the port stays reserved between the previews as well.
        lease_ = session_.port_gate().try_acquire();
    } else {
        unload();
    }
}

void frmBezel::Form_Activate() {
    form_.show_status(true);
    std::optional<zt::BezelSetting> stored;
    if (open_port()) {
        stored = zt::read_bezel(session_);
    } else {
        report_port_failure(session_, Text::CommunicationErrorWithValidator);
    }
    // Empty both when the port did not open and when the setting could not be read. Without it
    // there is nothing to start from, so the window closes.
    if (!stored) {
        unload();
        return;
    }
    (stored->flashes ? form_.flash : form_.steady)->setChecked(true);
    form_.set_levels(stored->levels);
    SendPreviewColour();
    Timer2.start();
    form_.show_status(false);
}

bool frmBezel::open_port() {
    port_ = session_.open_port();
    return static_cast<bool>(port_);
}

void frmBezel::SendPreviewColour() {
    // The port is opened anew for every preview. A failure while the window is closing is not
    // reported.
    if ((!open_port() || !zt::preview_bezel(session_, form_.levels())) && !closing()) {
        prompts().fail(GetString(Text::CommunicationErrorWithValidator));
        // A whole interval before the next message, in which the user can leave.
        Timer2.start();
    }
}

void frmBezel::Timer2_Timer() {
    {
        // The inner block ends the preview before a waiting store begins, also when sending
        // throws.
        const QScopedValueRollback previewing(previewing_, true);
        SendPreviewColour();
    }
    // The request is cleared before it is carried out, so a store that fails is not repeated at
    // the next tick.
    if (std::exchange(store_waiting_, false)) {
        store();
    }
}

void frmBezel::bttnApply_Click() {
    if (previewing_) {
        store_waiting_ = true;
    } else {
        store();
    }
}

void frmBezel::store() {
    // Apply stays disabled while this runs, so a second press cannot start another store. After a
    // failure the window stays open for a new try.
    const DisabledControls once({form_.bttnApply});
    if (!open_port()) {
        prompts().fail(
            with_port_reason(GetString(Text::ErrorOpeningCommnuicationPort), session_.ComPort));
    } else if (zt::store_bezel(session_, {form_.levels(), form_.flash->isChecked()})) {
        unload();
    } else {
        prompts().fail(GetString(Text::CommunicationErrorWithValidator));
    }
}

void frmBezel::picColour_DblClick() {
    const QColor colour = QColorDialog::getColor(Qt::white, this);
    // The colour is invalid when the dialog was cancelled, and the bars then stay as they are.
    if (colour.isValid()) {
        form_.set_levels({narrow<std::uint8_t>(colour.red()), narrow<std::uint8_t>(colour.green()),
                          narrow<std::uint8_t>(colour.blue())});
    }
}

void frmBezel::Form_Unload() {
    // Comes first, since a later tick would open the port again. The port is closed before the
    // lease on it ends.
    Timer2.stop();
    port_.close();
    lease_.reset();
}

}  // namespace tessmark
