/*
 * Checks the main window's own services: which commands are enabled, the refusal of commands while
 * the port is taken, the progress bar, the About box, the help guide and the translated message
 * boxes. The fixture starts the program on port 7 before each test, and the tests act through menu
 * triggers or directly on the workspace. Messages land in the prompts object, where they are
 * counted and compared.
 */
#include <QAction>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>

#include "platform/message_box.h"
#include "support/program/program_test.h"
#include "widgets/workspace.h"

namespace tessmark::test {
namespace {

using testing::UnorderedElementsAreArray;

class MainWindow : public ProgramTest {
protected:
    void SetUp() override { start({"-c", "7"}); }

    // Lists the names of the enabled commands. Toolbar commands such as "Currency" lack the "mnu"
    // prefix and are recognised by having the main window as parent, which leaves out actions that
    // belong to other child widgets.
    QStringList enabled_commands() {
        QStringList names;
        for (const QAction* action : main_window()->findChildren<QAction*>()) {
            const bool is_command =
                action->objectName().startsWith("mnu") || action->parent() == main_window();
            if (is_command && action->isEnabled()) {
                names << action->objectName();
            }
        }
        return names;
    }
};

// Each case first disables the commands, then sets the two flags and enables again. With only the
// firmware window open, just "mnuOpenDownload" and "Currency" join the commands that stay on
// throughout; with both open nothing is added.
TEST_F(MainWindow, CommandsComeBackAsFarAsTheProgrammingWindowsAllow) {
    screenshot(main_window(), "main");
    const QStringList all = enabled_commands();
    const QStringList always{"mnuExit",        "mnuSetCurOptions", "mnuZR800Bezel",
                             "mnueGXPOptions", "mnuHelpContents",  "mnuHelpSearch",
                             "mnuAbout"};
    // This command is off from the start. As the last case expects exactly the starting set, it
    // also shows that enabling everything does not switch this one on.
    EXPECT_FALSE(all.contains("mnuBulkDownload"));
    const struct {
        bool firmware_open;
        bool currency_open;
        QStringList expected;
    } cases[] = {{true, true, always},
                 {true, false, always + QStringList{"mnuOpenDownload", "Currency"}},
                 {false, true, always + QStringList{"mnuOpenFirmware", "Firmware"}},
                 {false, false, all}};
    for (const auto& [firmware_open, currency_open, expected] : cases) {
        workspace().disable_mnu_options();
        // Checking the disabled state in each round keeps a leftover from the previous case from
        // passing as a result of this one.
        EXPECT_THAT(enabled_commands(), UnorderedElementsAreArray(always));
        workspace().firmware_download_open = firmware_open;
        workspace().currency_download_open = currency_open;
        workspace().enable_all_options();
        EXPECT_THAT(enabled_commands(), UnorderedElementsAreArray(expected));
    }
}

TEST_F(MainWindow, CommandsThatNeedThePortAreRefusedWhileItIsInUse) {
    // The lease must stay in scope for the whole test, since it is what keeps the port in use.
    const PortLease lease = session().port_gate().try_acquire();
    const QStringList before = enabled_commands();
    for (const char* command : {"mnuOptions", "mnuCheckNotes", "Check", "mnuccTalk",
                                "mnueGXPOptions", "mnuCurrencyUpload", "mnuSetCurOptions",
                                "mnuDiagnostics", "mnuMagHead", "mnuZR800Bezel"}) {
        // Clearing the list lets the next check demand exactly one message for each command.
        prompts.messages.clear();
        trigger(command);
        EXPECT_EQ(prompts.said(), QStringList(GetString(Text::PortInUseByAnotherActivity)))
            << command;
        // A refused command must not leave the others disabled, as it would if it switched them
        // off before asking for the port.
        EXPECT_EQ(enabled_commands(), before) << command;
    }
}

// With a maximum of 10, the value 9 is taken and the following 10 is not, so the bar still reads
// 9.
TEST_F(MainWindow, ProgressStopsShortOfItsMaximum) {
    workspace().show_progress(10);
    workspace().SetProgress(9);
    workspace().SetProgress(10);
    process_events();
    EXPECT_TRUE(find(main_window(), "prg1")->isVisible());
    EXPECT_EQ(find<QProgressBar>(main_window(), "prg1")->value(), 9);
}

TEST_F(MainWindow, AboutNamesTheLibrariesThatAnswer) {
    // The checks are set up before the command is triggered, because they have to run while the
    // box is open. They also close it with its OK button.
    const when shown(
        [] { return open_window("frmAbout") != nullptr; },
        [] {
            QWidget* about = open_window("frmAbout");
            screenshot(about, "about");
            EXPECT_EQ(text_of(about, "dllVersion"), GetString(Text::CorvalinkVersion) + " 3.20");
            EXPECT_THAT(
                text_of(about, "Label2").toStdString(),
                testing::MatchesRegex(
                    ("KB7: " + GetString(Text::SerialLibraryVersion) + " [0-9]+").toStdString()));
            click(about, "bttnOK");
        });
    trigger("mnuAbout");
}

TEST_F(MainWindow, HelpOpensTheGuideAtItsContext) {
    // This small guide stays aside under another name until the shipped English one has been
    // removed.
    write_file_atomically(sandbox.file("guide"),
                          bytes_of("\n## One\n<!-- context 20 -->\n## Two\nText"));
    trigger("mnuHelpContents");
    screenshot(window("HelpWindow"), "help");
    // The guide of the chosen language opens at the chapter that carries the context.
    const QString language = qEnvironmentVariable("TESSMARK_TEST_LANGUAGE", "en");
    const QString shipped = read_text(sandbox.program_file("tessmark_" + language + ".md"));
    // The first section() keeps what follows the marker and the heading signs, the second its
    // first line: "Two\nText" becomes "Two".
    const QString chapter = shipped.section("<!-- context 20 -->\n## ", 1).section('\n', 0, 0);
    ASSERT_FALSE(chapter.isEmpty());
    EXPECT_TRUE(text_of(window("HelpWindow"), "page").startsWith(chapter + '\n'));
    exit();

    // Without a German guide the English one is chosen, and without that neither.
    QFile::remove(sandbox.program_file("tessmark_de.md"));
    // Both guides have to go: the German one to force the fallback, the English one to make that
    // fail too. QFile::copy() does not overwrite, so the later copy also relies on this removal.
    QFile::remove(sandbox.program_file("tessmark_en.md"));
    start({"-l", "de"});
    trigger("mnuHelpSearch");
    EXPECT_TRUE(prompts.has_said("tessmark_en.md"));
    QFile::copy(sandbox.file("guide"), sandbox.program_file("tessmark_en.md"));
    // The same command now succeeds without a restart, so a failed search for the guide is not
    // remembered.
    trigger("mnuHelpSearch");
    EXPECT_EQ(text_of(window("HelpWindow"), "page"), "Two\nText");
}

TEST_F(MainWindow, TheLinkLibrarysBoxesAreShownInTheChosenLanguage) {
    // Text and title are translated separately. A port name as title has no translation and comes
    // through unchanged, whereas "Set Comms" is replaced.
    show_message_box({"Unable To open this port", "/dev/ttyS7", MessageBox::Icon::Warning});
    show_message_box({"Failed on get mem", "Set Comms"});
    ASSERT_EQ(prompts.messages.size(), 2U);
    EXPECT_EQ(prompts.messages[0].text, GetString(Text::LinkCannotOpenPort));
    EXPECT_EQ(prompts.messages[0].title, "/dev/ttyS7");
    EXPECT_EQ(prompts.messages[1].text, GetString(Text::LinkMemoryUnread));
    EXPECT_EQ(prompts.messages[1].title, GetString(Text::LinkCommsCaption));
}

}  // namespace
}  // namespace tessmark::test
