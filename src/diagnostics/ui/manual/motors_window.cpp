/*
 * Runs the motors from buttons, with one frame for the drive and one for the stacker. The
 * constructor builds each frame with motor_frame and then adds a hidden row of speed options to
 * it. A click on a motor button reaches bttnMotor_Click, which resets the speed options and puts
 * the command in turns_. When its turn comes, the command goes to motors_ unless the window is
 * closing.
 */
#include "diagnostics/ui/manual/motors_window.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "diagnostics/manual/sensor.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

/// In the order of MotorAction.
constexpr std::array kCaptions{Text::MotorStop, Text::MotorForward, Text::MotorReverse,
                               Text::MotorDown, Text::MotorUp,      Text::MotorStop};
// The position here is also the button's id in its group: id 0 is 100% and id 2 is 50%.
constexpr std::array kSpeeds{"100%", "75%", "50%", "25%"};

// Selects full speed whether or not the options are enabled. Setting the check from code does not
// emit idClicked, so no speed is sent. The group must already hold a button with id 0.
void reset_speeds(QButtonGroup* options, bool enabled) {
    for (QAbstractButton* option : options->buttons()) {
        option->setEnabled(enabled);
    }
    options->button(0)->setChecked(true);
}

}  // namespace

frmMotors::frmMotors(const TestContext& context, const QString& ValidatorModel)
    : TestWindow(context, "frmMotors", GetString(Text::MotorControlTitle)),
      motors_(context.session) {
    using enum MotorAction;
    QGroupBox* Frame1 =
        motor_frame("Frame1", Text::DriveMotorOperation, {Reverse, DriveStop, Forward});
    QGroupBox* Frame3 =
        motor_frame("Frame3", Text::StackerMotorOperation, {StackerUp, StackerStop, StackerDown});
    opSpeedV = speed_options(Frame1, "opSpeedV", "Label1");
    opSpeedS = speed_options(Frame3, "opSpeedS", "Label2");
    auto* bttnExit = named<QPushButton>("bttnExit", GetString(Text::MotorExit));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame3);
    layout->addLayout(button_row({bttnExit}));
    // The frame is built even when hidden, so opSpeedS is valid for bttnMotor_Click on either
    // model.
    Frame3->setHidden(ValidatorModel == kZR4);

    set_default_buttons(nullptr, bttnExit);
    on_click(bttnExit, [this] { unload(); });
    on(opSpeedV, &QButtonGroup::idClicked, "opSpeedV_Click", PortUse::RefuseWhenBusy,
       [this] { motors_.set_drive_speed(opSpeedV->checkedId()); });
}

QGroupBox* frmMotors::motor_frame(const QString& name, Text title,
                                  std::initializer_list<MotorAction> actions) {
    auto* frame = named<QGroupBox>(name, GetString(title));
    auto* buttons = new QHBoxLayout;
    for (const MotorAction action : actions) {
        // The action's value gives both the button's name and its caption: value 1 makes
        // bttnMotor1 with the caption MotorForward.
        const int index = static_cast<int>(action);
        auto* button =
            named<QPushButton>(QString("bttnMotor%1").arg(index), GetString(kCaptions.at(index)));
        button->setMinimumSize(QSize(7, 2) * fontMetrics().height());
        buttons->addWidget(button);
        // No port is asked for at the click, since an earlier command may still hold it. The
        // queued step asks for it instead.
        on(button, &QPushButton::clicked, "bttnMotor_Click", PortUse::None,
           [this, action] { bttnMotor_Click(action); });
    }
    (new QVBoxLayout(frame))->addLayout(buttons);
    return frame;
}

QButtonGroup* frmMotors::speed_options(QGroupBox* frame, const QString& name,
                                       const QString& label) {
    auto* row = named<QWidget>(name);
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(plain_label(label, GetString(Text::MotorSpeed)));
    auto* options = new QButtonGroup(row);
    for (int index = 0; index < std::ssize(kSpeeds); ++index) {
        auto* option = named<QRadioButton>(name + QString::number(index), kSpeeds[index]);
        options->addButton(option, index);
        layout->addWidget(option);
    }
    reset_speeds(options, false);
    // Uses the layout that motor_frame installed, so the frame must come from there.
    frame->layout()->addWidget(row);
    row->hide();
    return options;
}

bool frmMotors::refuses_close() {
    // Without the port the motors could not be stopped.
    return turns_.idle() && !require_free_port(session());
}

// Enables the options of the motor that the action runs and disables the others. The queued step
// copies action, as it may run after this call has returned, and checks closing() at its turn
// because the window may have begun to close meanwhile.
void frmMotors::bttnMotor_Click(MotorAction action) {
    reset_speeds(opSpeedV, runs_drive(action));
    reset_speeds(opSpeedS, runs_stacker(action));
    turns_.run([this, action] {
        if (!closing()) {
            handle("SendMotorCommand", PortUse::RefuseWhenBusy, [&] { motors_.perform(action); });
        }
    });
}

}  // namespace tessmark::diagnostics
