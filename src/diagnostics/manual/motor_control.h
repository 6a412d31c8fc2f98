#pragma once

#include "diagnostics/exchanges.h"

namespace tessmark::diagnostics {

enum class MotorAction { DriveStop, Forward, Reverse, StackerDown, StackerUp, StackerStop };

constexpr bool runs_drive(MotorAction action) {
    return action == MotorAction::Forward || action == MotorAction::Reverse;
}

constexpr bool runs_stacker(MotorAction action) {
    return action == MotorAction::StackerDown || action == MotorAction::StackerUp;
}

/// The motors of a ZR3 or ZR4, worked by hand. The user sees whether they obey, so no reply is
/// examined.
class MotorControl {
public:
    explicit MotorControl(Session& session) : session_(session) {}

    /// Stops a running drive before anything is asked of the stacker.
    void perform(MotorAction action);
    /// Slows a running drive by `quarters` of its full speed.
    void set_drive_speed(int quarters);
    void stop_both();

private:
    void SendMotorCommand(MotorAction action, std::uint8_t speed_code = 0);

    Session& session_;
    MotorAction MotorState = MotorAction::DriveStop;
};

}  // namespace tessmark::diagnostics
