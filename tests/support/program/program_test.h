#pragma once

#include <memory>

#include "gxphost/session.h"
#include "services/texts.h"
#include "simulator/simulator.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"
#include "support/user.h"

namespace tessmark {

class LibraryMessages;
class MDIFrm1;
class Workspace;

namespace test {

/// The whole program in a sandbox, beside a simulated validator. Only the message boxes and file
/// dialogs are scripted. At its end the test fails if an error trap has fired unexpectedly, or if
/// the program cannot exit.
///
///     start_with({.model = sim::Model::ZR5});
///     trigger("mnuOptions");
///     click(window("frmOptions"), "bttnFindAddress");
///
/// TESSMARK_TEST_LANGUAGE runs it in another language, unless the test chooses one itself.
class ProgramTest : public testing::Test {
protected:
    static constexpr int kPort = 7;

    ProgramTest();
    ~ProgramTest() override;
    void TearDown() override;

    /// Puts a new validator on `kPort`, in place of any other, and the placeholder device programs
    /// into the program folder. `kind` is that of the port, as in ":kb7".
    void attach(const sim::Options& options = {}, const QString& kind = {});
    /// Starts the program, or starts it again after `exit`. False when it chose not to run.
    bool start(const QStringList& arguments = {});
    /// Attaches a validator and starts the program with its port and address chosen.
    void start_with(const sim::Options& options, const QStringList& arguments = {});
    /// Closes the main window and waits for the program's end.
    void exit();

    /// Chooses a menu item or toolbar button, which must be enabled, and lets its window activate.
    void trigger(const QString& command);
    bool is_enabled(const QString& command);
    /// Waits for the window to be open.
    QWidget* window(const QString& name);
    /// Presses the close box of the window's frame. The window decides, from the event loop.
    void press_close_box(QWidget* window);
    /// Waits until the window is gone.
    [[nodiscard]] bool closes(const QString& name);
    /// Waits until no activity holds the port.
    [[nodiscard]] bool becomes_idle();
    /// Waits until a message contains the text.
    [[nodiscard]] bool says(Text text);

    QWidget* main_window();
    Workspace& workspace();
    Session& session() { return *session_; }
    sim::Simulator& device() { return *device_; }
    /// The stored settings, also while the program does not run.
    Settings& settings() { return stored_.settings(); }
    Secrets& secrets() { return stored_.secrets(); }

    Sandbox sandbox;
    ScriptedPrompts prompts;
    bool expects_error_trap = false;

private:
    Environment stored_;
    std::unique_ptr<sim::Simulator> device_;
    std::unique_ptr<LibraryMessages> library_messages_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MDIFrm1> main_window_;
};

}  // namespace test
}  // namespace tessmark
