/*
 * Turns motor actions into diagnostic commands and sends each over a port opened just for it.
 * MotorState remembers the action last performed, which decides whether the drive must be stopped
 * first and whether a speed change applies.
 */
#include "diagnostics/manual/motor_control.h"

namespace tessmark::diagnostics {
namespace {

using gxp::Diagnostic;

constexpr int kSpeedCodeStep = 4;
constexpr std::uint8_t kForward = 0;
constexpr std::uint8_t kReverse = 1;

Bytes motor_request(MotorAction action, std::uint8_t speed_code) {
    // In the order of MotorAction.
    const std::array requests{gxp::request(Diagnostic::StopDrive, {0, 0}),
                              gxp::request(Diagnostic::RunDrive, {speed_code, kForward}),
                              gxp::request(Diagnostic::RunDrive, {speed_code, kReverse}),
                              gxp::request(Diagnostic::StackerDown, {0}),
                              gxp::request(Diagnostic::StackerUp, {0}),
                              gxp::request(Diagnostic::StopStacker, {0})};
    // The enum value is the index, so a new action needs its request at the same place in the
    // array.
    return requests.at(static_cast<std::size_t>(action));
}

}  // namespace

void MotorControl::perform(MotorAction action) {
    // Holds for StackerStop too, as it comes after StackerDown in the enum.
    if (action >= MotorAction::StackerDown && runs_drive(MotorState)) {
        SendMotorCommand(MotorAction::DriveStop);
    }
    MotorState = action;
    SendMotorCommand(action);
}

void MotorControl::set_drive_speed(int quarters) {
    if (runs_drive(MotorState)) {
        // Repeats the running action to keep its direction. Code 0 is full speed, and 3 quarters
        // give code 12.
        SendMotorCommand(MotorState, narrow<std::uint8_t>(quarters * kSpeedCodeStep));
    }
}

void MotorControl::stop_both() {
    SendMotorCommand(MotorAction::DriveStop);
    SendMotorCommand(MotorAction::StackerStop);
}

void MotorControl::SendMotorCommand(MotorAction action, std::uint8_t speed_code) {
    if (const PortGuard port = open_reported(session_)) {
        session_.commands().sync();
        session_.commands().send_command(motor_request(action, speed_code));
    }
}

}  // namespace tessmark::diagnostics
