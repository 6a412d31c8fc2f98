#pragma once

#include <QStringList>

#include "diagnostics/exchanges.h"

namespace tessmark::diagnostics {

enum class TestKind { Motors, LensSensors, PositionSensors, Calibration, RearFlap, Automatic };

/// Identifies the validator, takes it into diagnostics mode and out again, and knows which tests
/// it offers. Every step reports its own failures.
class DiagnosticsMode {
public:
    class View {
    public:
        virtual ~View() = default;
        virtual void show_waiting(bool waiting) = 0;
        virtual void show_comms_ok() = 0;
        /// Makes way for the download of a RAM program, and comes back.
        virtual void step_aside(bool aside) = 0;
    };

    struct Start {
        bool entered = false;
        /// Whether starting again makes sense.
        bool may_repeat = true;
    };

    DiagnosticsMode(Session& session, View& view) : session_(session), view_(view) {}

    Start start();
    /// Those of the validator that entered diagnostics mode last.
    const std::vector<TestKind>& tests() const { return tests_; }
    /// Makes sure of the mode before a test opens. False when the test cannot run.
    bool prepare(TestKind test);
    /// Leaves the mode and resets the validator. False when the port does not open.
    bool leave();

    /// "ZR3" or "ZR4"; empty for the newer family.
    const QString& ValidatorModel() const { return model_; }

private:
    Start ZR5Diagnostics();
    bool ZR3Diagnostics();
    bool wait_for_setup();
    bool needs_ram_program();
    bool load_ram_program(const QStringList& patterns);
    bool greet(PortGuard& port);
    bool enter();

    Session& session_;
    View& view_;
    std::vector<TestKind> tests_;
    QString model_;
};

}  // namespace tessmark::diagnostics
