#pragma once

#include "diagnostics/manual/motor_control.h"
#include "diagnostics/ui/test_window.h"
#include "langlib/text.h"
#include "services/turn_queue.h"

class QButtonGroup;
class QGroupBox;

namespace tessmark::diagnostics {

/// Runs the motors of a ZR3 or ZR4 by hand, and stops both when it closes.
class frmMotors : public TestWindow {
public:
    frmMotors(const TestContext& context, const QString& ValidatorModel);

protected:
    bool refuses_close() override;
    void release_device() override { motors_.stop_both(); }

private:
    QGroupBox* motor_frame(const QString& name, Text title,
                           std::initializer_list<MotorAction> actions);
    /// The speed options of a motor. They are kept out of sight, as only full speed is in use.
    QButtonGroup* speed_options(QGroupBox* frame, const QString& name, const QString& label);
    void bttnMotor_Click(MotorAction action);

    MotorControl motors_;
    /// A click waits its turn here, so that no Stop is ever lost.
    TurnQueue turns_;
    QButtonGroup* opSpeedV = nullptr;
    QButtonGroup* opSpeedS = nullptr;
};

}  // namespace tessmark::diagnostics
