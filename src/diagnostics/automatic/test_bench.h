#pragma once

#include "diagnostics/automatic/diag_link.h"
#include "diagnostics/automatic/run_results.h"
#include "diagnostics/recalibration.h"

namespace tessmark::diagnostics {

/// What the automatic tests show while they work.
class BenchView {
public:
    virtual ~BenchView() = default;

    /// The lines that the user follows.
    virtual void clear_progress() = 0;
    virtual void add_progress(const QStringList& lines) = 0;
    /// Raw readings, for engineers.
    virtual void add_details(const QStringList& lines) = 0;
    /// What the validator is doing. It is `urgent` when the user has to act.
    virtual void show_status(const QString& text, bool urgent) = 0;
    virtual void show_link_state(const QString& reply, const QString& problem) = 0;
    virtual void hide_main_progress() = 0;
    virtual bool stop_requested() const = 0;
};

struct TimeLimits {
    Milliseconds position_test = std::chrono::seconds(20);
    Milliseconds lens_test = std::chrono::seconds(55);
    Milliseconds stacker_test = std::chrono::seconds(60);
    Milliseconds calibration = kLongestCalibration;
};

/// A ZR5 or ZR60 under test: what is known of it, and the link to its diagnostic program. The
/// running handler must hold the port lease for all that talks to it.
struct TestBench {
    /// One exchange, whose outcome is in DiagReply. False unless a sound reply came.
    bool send(DiagCommand command, ByteView data = {});
    /// Ends the diagnostic program. False when none answered.
    bool do_diag_reset() { return send(DiagCommand::Reset); }
    /// Whether the program answers and can take a test.
    bool is_ready();
    bool start_test(DiagCommand test, ByteView data = {});
    /// What the last reply says that the program is doing.
    QString status_text() const;

    /// A line of the test log, which only the debug switch turns on.
    void WriteLog(const QString& text) const;
    static void do_a_delay(Milliseconds duration) { pause_for(duration); }
    /// Whether a GXP reply came. When none did, says so and closes the port.
    bool CheckCommsReply(const GxpReply& reply, PortGuard& port) const;
    /// The lines that describe the device.
    QStringList device_lines() const;

    Session& session;
    BenchView& view;
    bool debug_info = false;
    TimeLimits limits;

    QString DeviceText;
    std::uint32_t DeviceSerial = 0;
    /// Without sensors until a device check has succeeded.
    SensorLayout layout;
    RunResults results;
    DiagPacket DiagReply;
};

}  // namespace tessmark::diagnostics
