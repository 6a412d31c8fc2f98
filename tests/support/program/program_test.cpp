/*
 * Runs the whole program inside a test and drives it as a user would. attach() creates the
 * simulated validator and announces its port in the environment, start() builds a session and a
 * main window, and the other methods trigger commands and wait for their effects. Waits that must
 * succeed throw, while the others return whether they did. TearDown() exits a program that still
 * runs and then looks through its messages.
 */
#include "support/program/program_test.h"

#include <iostream>

#include <QAction>
#include <QMdiSubWindow>

#include "shell/library_messages.h"
#include "shell/main_window.h"
#include "simulator/catalogue.h"

namespace tessmark::test {

ProgramTest::ProgramTest()
    : stored_(sandbox.places(), prompts),
      library_messages_(std::make_unique<LibraryMessages>(prompts)) {}

// Defined here because the header only declares LibraryMessages and MDIFrm1, and deleting them
// takes their full types.
ProgramTest::~ProgramTest() = default;

void ProgramTest::TearDown() {
    if (main_window_ && !HasFailure()) {
        // Edits that a test left behind are discarded.
        prompts.answers.assign(4, Answer::No);
        EXPECT_NO_THROW(exit());
    }
    // Comes after the exit, so that messages from closing count too. It fails both when a trap
    // fires unexpectedly and when an expected one does not.
    EXPECT_EQ(prompts.has_said(") in procedure "), expects_error_trap);
    if (HasFailure()) {
        std::cout << "The program said:\n  " << prompts.said().join("\n  ").toStdString() << '\n';
    }
}

void ProgramTest::attach(const sim::Options& options, const QString& kind) {
    // Only the first validator brings the files. A later one leaves the program folder as the test
    // has made it.
    if (!device_) {
        sim::write_files(sandbox.places().program.toStdString(), sim::placeholder_programs());
    }
    device_ = std::make_unique<sim::Simulator>(options);
    qputenv("TESSMARK_PORTS",
            (QString::number(kPort) + '=' + device_->path().c_str() + kind).toLocal8Bit());
}

bool ProgramTest::start(const QStringList& arguments) {
    const QString language = qEnvironmentVariable("TESSMARK_TEST_LANGUAGE");
    const bool chosen =
        std::any_of(arguments.begin(), arguments.end(),
                    [](const QString& argument) { return argument.startsWith("-l"); });
    // The window refers to the session, so it has to go before the session is replaced.
    main_window_.reset();
    session_ = std::make_unique<Session>(sandbox.places(), prompts);
    main_window_ = std::make_unique<MDIFrm1>(*session_);
    // The language goes in front of the test's own arguments: "-c 7" becomes "-l", the language,
    // "-c 7".
    const bool runs = main_window_->start(
        language.isEmpty() || chosen ? arguments : QStringList{"-l", language} + arguments);
    process_events();
    return runs;
}

void ProgramTest::start_with(const sim::Options& options, const QStringList& arguments) {
    attach(options);
    // The port is stored before the start, for the program to find, but the address needs the
    // session that start() creates.
    settings().set_number(setting::kPort, kPort);
    start(arguments);
    session_->commands().set_address(options.address);
    main_window_->DisplaySettings();
}

void ProgramTest::exit() {
    main_window_->close();
    if (!eventually([this] { return !main_window_->isVisible(); })) {
        throw std::runtime_error("the program does not exit");
    }
    main_window_.reset();
    session_.reset();
}

void ProgramTest::trigger(const QString& command) {
    if (!is_enabled(command)) {
        throw std::runtime_error("disabled: " + command.toStdString());
    }
    find<QAction>(main_window(), command)->trigger();
    pause_for(1ms);
}

bool ProgramTest::is_enabled(const QString& command) {
    return find<QAction>(main_window(), command)->isEnabled();
}

QWidget* ProgramTest::window(const QString& name) {
    if (!eventually([&] { return open_window(name) != nullptr; }, 30s)) {
        throw std::runtime_error("not open: " + name.toStdString());
    }
    return open_window(name);
}

void ProgramTest::press_close_box(QWidget* window) {
    // A window inside the main window sits in a frame, which is what has the close box. Any other
    // window is closed itself.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    (frame != nullptr ? frame : window)->close();
}

bool ProgramTest::closes(const QString& name) {
    return eventually([&] { return open_window(name) == nullptr; });
}

bool ProgramTest::becomes_idle() {
    return eventually([this] { return !session_->port_gate().busy(); }, 120s);
}

bool ProgramTest::says(Text text) {
    return eventually([&] { return prompts.has_said(text); });
}

QWidget* ProgramTest::main_window() {
    return main_window_.get();
}

Workspace& ProgramTest::workspace() {
    return *main_window_;
}

}  // namespace tessmark::test
