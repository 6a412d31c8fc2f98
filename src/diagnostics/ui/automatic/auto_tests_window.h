#pragma once

#include <QTimer>

#include "diagnostics/automatic/test_run.h"
#include "diagnostics/ui/automatic/auto_tests_form.h"
#include "diagnostics/ui/test_window.h"
#include "gxphost/download_watcher.h"

namespace tessmark::diagnostics {

class frmCalibrationResults;
class frmDiagResults;

/// Loads the diagnostic program into a ZR5 or ZR60, and runs its tests and its re-initialisation.
/// The download runs within a handler like all else, so closing waits for its end.
class frmAutoTests : public TestWindow, private BenchView {
public:
    explicit frmAutoTests(const TestContext& context, const TimeLimits& limits = {});

    /// Ends the diagnostic program and closes the window, as soon as the line allows.
    void bttnExit_Click();
    /// Takes the first byte of what a serial-port control has received. None is connected.
    void MSComm1_OnComm(ByteView input, const std::function<void()>& close_port);

protected:
    void Form_Activate() override;
    void release_device() override;

private:
    /// Which commands the state of the validator allows.
    enum class Allowed { Nothing, InitialiseOnly, Everything };

    void first_check();
    /// Reads the device and lists its calibration. False after a failure, which is reported.
    bool CheckDevice();
    void ConfigureDisplay();
    void DownloadDiagRam();
    bool download(const QString& path);
    void bttnRun_Click();
    void bttnInit_Click();
    void allow(Allowed allowed);
    void update_commands();
    TestChoice choice() const;
    void withdraw_results();
    /// Opens a results window, or brings the open one to the front.
    template <class Window>
    void present(QPointer<Window>& window);
    bool send_sequence_step(std::uint8_t step);

    void clear_progress() override;
    void add_progress(const QStringList& lines) override;
    void add_details(const QStringList& lines) override;
    void show_status(const QString& text, bool urgent) override;
    void show_link_state(const QString& reply, const QString& problem) override;
    void hide_main_progress() override { workspace().hide_progress(); }
    bool stop_requested() const override { return closing(); }

    AutoTestsForm form_;
    TestBench bench_;
    DownloadWatcher watcher_;
    QPointer<frmDiagResults> results_window_;
    QPointer<frmCalibrationResults> calibration_window_;
    Allowed allowed_ = Allowed::Nothing;
    bool activated_ = false;
    bool exit_chosen_ = false;
    /// The two steps of DiagCommand::Sequence. Nothing starts the first.
    QTimer Timer7;
    QTimer Timer8;
};

}  // namespace tessmark::diagnostics
