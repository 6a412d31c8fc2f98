#include "diagnostics/automatic/automatic_tests.h"

#include "diagnostics/automatic/calibration_values.h"
#include "diagnostics/automatic/measurements.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

constexpr Milliseconds kMotorPollInterval(200);
constexpr Milliseconds kPaperPollInterval(500);
constexpr int kMostFailedPolls = 3;
constexpr int kMostAborts = 5;

const QStringList kDetailsHeading{"", "Static Pos Test\n\r"};

QString truth_text(bool value) {
    return value ? "True" : "False";
}

QString blanks(int count) {
    return {count, ' '};
}

/// A sync sensor's line of details, with the `gaps` between its fields.
QString gain_details(const SensorTestResult& result, int status, const QStringList& gaps,
                     bool with_adc) {
    QStringList fields{" Status:" + truth_text(result.Passed), QString(" (%1) ").arg(status),
                       QString(" Gain1:%1").arg(result.Gain1),
                       QString(" Gain2:%1").arg(result.Gain2)};
    if (with_adc) {
        fields << QString(" ADC:%1").arg(result.ReadADC);
    }
    fields << " Gain:" + number_text(total_gain(result.Gain1, result.Gain2));
    QString line = result.SensorName;
    for (int field = 0; field < fields.size(); ++field) {
        line += gaps.value(field, "\t") + fields[field];
    }
    return line;
}

/// Polls a motor test until its measurement is in DiagReply. One failed poll ends it.
bool await_measurement(TestBench& bench, Milliseconds limit, bool show_status) {
    const WaitDeadline deadline(limit);
    while (!deadline.has_expired() && !bench.view.stop_requested()) {
        pause_for(kMotorPollInterval);
        const bool answered = bench.send(DiagCommand::Status);
        if (show_status) {
            bench.view.show_status(bench.status_text(), false);
        }
        if (!answered || bench.DiagReply.is_measurement()) {
            return answered;
        }
    }
    return false;
}

void show_position_details(const TestBench& bench) {
    const SensorLayout& layout = bench.layout;
    for (int number = 0; number < layout.PositionSensorCount; ++number) {
        const auto& result = bench.results.SensorResults.at(layout.first_position() + number);
        const int status = position_status(layout, bench.DiagReply.Data, number);
        bench.view.add_details(
            {layout.is_sync()
                 ? gain_details(result, status, {}, false)
                 : QString("%1  Pwm change: %2  Drive status: %3  Calib status: %4")
                       .arg(result.SensorName, QString::number(result.PWMOffset),
                            truth_text(result.Passed), truth_text(result.InTolerance))});
    }
}

void log_lens_targets(const TestBench& bench) {
    bench.WriteLog("hardware type: " + QString::number(bench.layout.HardwareType));
    bench.WriteLog("pwm   adc   cal   tgt   ind");
    for (int entry = 0; entry < bench.layout.LensSensorCount; ++entry) {
        const SensorDescriptor& sensor = bench.layout.SensorTable.at(entry);
        QStringList targets;
        for (const std::uint8_t target : lens_targets(sensor)) {
            targets << QString::number(target);
        }
        bench.WriteLog(targets.join(blanks(5)) + blanks(2) + sensor.SensorName);
    }
}

void log_sync_lenses(const TestBench& bench) {
    const bool zr5 = !bench.layout.is_zr60();
    QStringList gaps;
    if (zr5) {
        gaps = {blanks(2), blanks(2), blanks(9), blanks(8), blanks(8), blanks(2)};
        bench.WriteLog("sens" + blanks(14) + " Status:   Gain1:   Gain2:   ADC:   Gain:  ");
    }
    for (int entry = 0; entry < bench.layout.LensSensorCount; ++entry) {
        const SensorTestResult& result = bench.results.SensorResults.at(entry);
        if (zr5) {
            bench.WriteLog(result.SensorName + blanks(3) + truth_text(result.Passed) + blanks(10) +
                           QString::number(result.Gain1) + blanks(7) +
                           QString::number(result.Gain2) + blanks(6) +
                           QString::number(result.ReadADC) + blanks(6) +
                           number_text(total_gain(result.Gain1, result.Gain2)));
        }
        const int status = lens_status(bench.layout, bench.DiagReply.Data, entry);
        bench.view.add_details({gain_details(result, status, gaps, true), " "});
    }
}

/// Shows a status reply of the lens test. `prompting` holds until the paper has been taken.
void show_lens_status(const TestBench& bench, bool& prompting) {
    const std::uint8_t status = bench.DiagReply.Data.front();
    const bool aborted = status == kAborted && !bench.DiagReply.is_measurement();
    if (prompting && status != kAwaitingPaper && !aborted) {
        prompting = false;
        bench.view.add_progress({GetString(Text::TestPaperEntered)});
    }
    bench.view.show_status(bench.status_text(), prompting);
    bench.view.add_details({QString("%1: 0x%2").arg(QString::number(status), hex_text(status))});
    bench.WriteLog("status: " + bench.status_text());
}

enum class LensWait { Measured, Aborted, OutOfTime, Lost };

LensWait await_lens_measurement(TestBench& bench) {
    const DiagPacket& reply = bench.DiagReply;
    // Paper that the user lays in by hand takes as long as it takes.
    const WaitDeadline deadline =
        bench.results.ManualPaper ? WaitDeadline::never() : WaitDeadline(bench.limits.lens_test);
    bool prompting = true;
    int failed_polls = 0;
    int aborts = 0;
    while (!deadline.has_expired()) {
        failed_polls = bench.send(DiagCommand::Status) ? 0 : failed_polls + 1;
        if (!reply.Data.empty()) {
            show_lens_status(bench, prompting);
        }
        if (reply.is_measurement()) {
            return LensWait::Measured;
        }
        if (reply.acknowledged() && reply.begins_with(kAborted) && ++aborts > kMostAborts) {
            return LensWait::Aborted;
        }
        if (failed_polls > kMostFailedPolls || bench.view.stop_requested()) {
            return LensWait::Lost;
        }
        if (reply.begins_with(kAwaitingPaper)) {
            pause_for(kPaperPollInterval);
        }
    }
    return LensWait::OutOfTime;
}

}  // namespace

bool RunStaticPosTest(TestBench& bench, bool RecordResults) {
    if (!bench.is_ready() ||
        !bench.start_test(DiagCommand::PositionTest, position_request(bench.layout)) ||
        !await_measurement(bench, bench.limits.position_test, RecordResults) || !RecordResults) {
        return false;
    }
    bench.view.add_details(kDetailsHeading);
    if (!record_position_reply(bench.layout, bench.DiagReply.Data, bench.results)) {
        return false;
    }
    show_position_details(bench);
    return true;
}

bool RunLensTest(TestBench& bench, bool PositionPassed) {
    if (!bench.is_ready()) {
        return false;
    }
    log_lens_targets(bench);
    BenchView& view = bench.view;
    view.show_status(GetString(Text::InsertCalibrationPaper), true);
    view.add_progress({GetString(Text::NeedGreenPaper), "",
                       GetString(Text::WaitingForTestPaperEntry), "",
                       GetString(Text::InsertCalibrationPaper)});
    const LensWait outcome =
        bench.start_test(DiagCommand::LensTest, lens_request(bench.layout, PositionPassed))
            ? await_lens_measurement(bench)
            : LensWait::Lost;
    view.show_status(bench.status_text(), false);

    if (outcome == LensWait::Aborted) {
        view.add_progress({GetString(Text::NoTestPaperEntered), GetString(Text::TestAbortTimeout)});
    } else if (outcome == LensWait::OutOfTime) {
        bench.do_diag_reset();
        view.add_progress(
            {GetString(Text::NoTestPaperEntered), GetString(Text::ValidatorResetting), ""});
        bench.results.LensTestTimedOut = true;
        return false;
    }
    view.add_details(kDetailsHeading);
    if (outcome != LensWait::Measured ||
        !record_lens_reply(bench.layout, bench.DiagReply.Data, bench.results)) {
        return false;
    }
    if (bench.layout.is_sync()) {
        log_sync_lenses(bench);
    }
    return true;
}

bool RunStackerTest(TestBench& bench) {
    return bench.is_ready() && bench.start_test(DiagCommand::StackerTest) &&
           await_measurement(bench, bench.limits.stacker_test, true) &&
           record_stacker_reply(bench.layout, bench.DiagReply.Data, bench.results);
}

}  // namespace tessmark::diagnostics
