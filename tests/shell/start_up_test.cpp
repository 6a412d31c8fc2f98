/*
 * Covers the way from the command line and stored settings to a running main window, and back to
 * the settings on exit. The parser is tested alone first. The other tests prepare settings, locale
 * or files, call start(), and look at the window, the messages and what exit() has stored.
 * Preparation has to come before start(), and a restart is an exit() followed by another start().
 */
#include <QDir>
#include <QMenu>

#include "platform/running_copies.h"
#include "shell/command_line.h"
#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

TEST(CommandLine, FindsTheFileBehindTheSwitches) {
    const struct {
        QStringList arguments;
        const char* file;
        const char* extension;
    } cases[] = {
        {{}, "", ""},
        {{"-D", "a.b.ZR5"}, "a.b.ZR5", "ZR5"},
        {{"/my files/euro notes.cr5"}, "/my files/euro notes.cr5", "cr5"},
        {{"-c", "3", "\"euro", "notes.cr3\"", "more"}, "euro notes.cr3", "cr3"},
        {{"\"x.dl1\""}, "x.dl1", "dl1"},
        {{"\""}, "", ""},
        {{"one.zr5", "two.zr5"}, "", ""},
        {{"early.zr5", "-d"}, "", ""},
        {{"-l", "de", "-t", "Line", "3"}, "3", "3"},
    };
    for (const auto& [arguments, file, extension] : cases) {
        const CommandLine parsed = parse_command_line(arguments);
        EXPECT_EQ(parsed.file, file) << arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.extension, extension);
    }
}

// 29 is still taken as the port. With 35 the flag says that a port was given, but the number stays
// 0.
TEST(CommandLine, APortOfThirtyOrMoreCountsButIsNotTaken) {
    EXPECT_EQ(parse_command_line({"/COM", "29"}).ComPort, 29);
    const CommandLine parsed = parse_command_line({"-c", "35"});
    EXPECT_TRUE(parsed.PortFromCommandLine);
    EXPECT_EQ(parsed.ComPort, 0);
}

class StartUp : public ProgramTest {
protected:
    // The port is stored before any start, so a test that passes no port switch finds this one.
    StartUp() { settings().set_number(setting::kPort, kPort); }

    // An empty code stores option 0, which leaves the choice to the locale; any other code is
    // stored with option 2, which makes it count.
    void store_language(const QString& code) {
        settings().set_text(setting::kCountryCode, code);
        settings().set_number(setting::kCountryCodeOption, code.isEmpty() ? 0 : 2);
    }
    // The title of the File menu shows which language was loaded. Its accelerator mark is removed
    // so that plain words can be compared.
    QString file_menu() { return find<QMenu>(main_window(), "mnuFile")->title().remove('&'); }

    /// For the tests of how the language is chosen, which another language would decide.
    static void choose_no_test_language() { qunsetenv("TESSMARK_TEST_LANGUAGE"); }
};

TEST_F(StartUp, EachLanguageIsChosenBySwitchByStoredChoiceAndByLocale) {
    const struct {
        const char* code;
        const char* locale;
        const char* file_menu;
    } languages[] = {{"en", "en_GB", "File"},
                     {"de", "de_AT", "Datei"},
                     {"es", "es_MX", "Archivo"},
                     {"pt", "pt_BR", "Arquivo"},
                     {"ru", "ru_RU", "Файл"}};
    choose_no_test_language();
    for (const auto& language : languages) {
        // Each way is tried against weaker ones that name another language.
        const bool german = QString(language.code) == "de";
        // The decoy is German, except when German itself is tested, where it is Russian. A weaker
        // source that wrongly won would therefore show another menu title.
        QLocale::setDefault(QLocale(german ? "ru_RU" : "de_DE"));
        store_language(german ? "ru" : "de");
        // The code is passed in upper case, so this also shows that the switch ignores case.
        start({"-l", QString(language.code).toUpper()});
        EXPECT_EQ(file_menu(), language.file_menu);

        store_language(language.code);
        // There is no switch now, and the locale still names the decoy, so only the stored choice
        // can give the right title.
        start();
        EXPECT_EQ(file_menu(), language.file_menu);

        // With the stored choice emptied, the locale decides by its language alone: "de_AT" gives
        // German.
        store_language("");
        QLocale::setDefault(QLocale(language.locale));
        start();
        EXPECT_EQ(file_menu(), language.file_menu);
    }
    EXPECT_THAT(prompts.said(), testing::IsEmpty());
}

TEST_F(StartUp, ALanguageThatCannotBeHadEndsInEnglish) {
    choose_no_test_language();
    // The link gives the code "d.e" a library that exists, so its refusal cannot be put down to a
    // missing file.
    QFile::link(sandbox.program_file("libtessmark_de.so"),
                sandbox.program_file("libtessmark_d.e.so"));
    for (const char* code : {"xx", "d.e", "platform"}) {
        start({"-lc", code});
        EXPECT_EQ(session().LanguageCode, "en") << code;
    }
    // The locale is Spanish so that an English menu cannot have come from it.
    QLocale::setDefault(QLocale("es_CO"));
    QFile::remove(sandbox.program_file("libtessmark_de.so"));
    store_language("de");
    start();
    EXPECT_EQ(file_menu(), "File");
    EXPECT_EQ(prompts.said(),
              QStringList("Unsupported language Selected  (de) defaulting to auto select"));
}

TEST_F(StartUp, PortAndPlacementAreBackAfterARestart) {
    start({"-c", "9", "-t", "Line 3"});
    EXPECT_EQ(main_window()->windowTitle(), "Parvane Ltd     Tessmark      " +
                                                GetString(Text::Version) + ' ' + product_version() +
                                                "     Line 3");
    main_window()->resize(600, 400);
    main_window()->move(40, 30);
    exit();
    // Sizes are stored at 15 units to the pixel, so 400 pixels become 6000.
    EXPECT_EQ(settings().text(setting::kHeight), "6000");

    // No switch is given this time: port 9 must come from the settings, where it has replaced the
    // one stored by the constructor.
    start();
    EXPECT_EQ(text_of(main_window(), "port_panel"), "COM9");
    EXPECT_EQ(text_of(main_window(), "address_panel"), GetString(Text::GxpAddress) + " 0");
    EXPECT_EQ(QRect(main_window()->pos(), main_window()->size()), QRect(40, 30, 600, 400));
    main_window()->showMaximized();
    exit();
    EXPECT_EQ(settings().text(setting::kWindowState), "2");
    // The width is still 600 times 15. A maximized window stores its normal size, and the window
    // state is kept apart from it.
    EXPECT_EQ(settings().text(setting::kWidth), "9000");
}

TEST_F(StartUp, AFailedStartLeavesTheStoredSettingsAlone) {
    // The error is intended, and the fixture has to know that before the program starts.
    expects_error_trap = true;
    settings().set_text(setting::kFirmPath, "/firmware/a.zr5");
    start({"-c", "seven"});
    EXPECT_TRUE(
        prompts.has_said("Error 13 (Type mismatch) in procedure MDIForm_Load of Form MDIFrm1"));
    EXPECT_TRUE(main_window()->windowTitle().contains("Error : NLDnro: 190"));
    exit();
    // Exit after a failed start must not write back values that were never loaded, so both
    // settings keep what was stored beforehand.
    EXPECT_EQ(settings().text(setting::kFirmPath), "/firmware/a.zr5");
    EXPECT_EQ(settings().text(setting::kPort), "7");
}

TEST_F(StartUp, SettingsThatCannotBeReadAreToldAtTheStart) {
    const QString file = sandbox.places().configuration + "/settings.ini";
    QFile::remove(file);
    // A folder in place of the settings file makes reading fail whatever the user's rights are.
    QDir().mkpath(file);
    start();
    EXPECT_TRUE(prompts.has_said(Text::SettingsNotRead));
    EXPECT_TRUE(prompts.has_said(file + ": "));
}

TEST_F(StartUp, ExitTellsOnceWhyTheSettingsCannotBeSaved) {
    start();
    // Not even root can make the file where the settings folder is a file.
    const QString folder = sandbox.places().configuration;
    QDir(folder).removeRecursively();
    write_file_atomically(folder, bytes_of("x"));
    // Messages from the start are dropped, so the count below covers the exit alone.
    prompts.messages.clear();
    const QString not_saved = GetString(Text::SettingsNotSaved);
    const QString cause = GetString(Text::PartOfPathIsAFile);
    exit();
    EXPECT_EQ(prompts.said().size(), 1) << prompts.said().join('\n').toStdString();
    EXPECT_TRUE(prompts.has_said(not_saved));
    EXPECT_TRUE(prompts.has_said(folder + "/settings.ini: " + cause));
}

TEST_F(StartUp, ASecondCopyAsksUnlessItWasGivenAPortOrATitle) {
    // This object must live until the end of the test, as it plays the first copy for every start
    // below.
    const RunningCopy first((sandbox.places().data + "/running.lock").toStdString());
    EXPECT_TRUE(start({"-t", "Line 2"}));
    EXPECT_TRUE(start({"-c", "8"}));
    EXPECT_THAT(prompts.said(), testing::IsEmpty());

    // With no answer prepared the question counts as declined: start() reports false and the
    // window stays hidden. A prepared Yes lets the next start go ahead.
    EXPECT_FALSE(start());
    EXPECT_FALSE(main_window()->isVisible());
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(start());
    EXPECT_THAT(prompts.said(), testing::Each(GetString(Text::AlreadyRunning) + "\r\n" +
                                              GetString(Text::RunAnother)));
}

TEST_F(StartUp, TheDebugSwitchWritesTheBanner) {
    start();
    EXPECT_FALSE(Global::FileExists(sandbox.file("debug.log")));
    start({"-d", "-l", "de", "gone.FG5"});
    const QString log = read_text(sandbox.file("debug.log"));
    qsizetype position = 0;
    for (const char* line :
         {"---------------NEW START-------------------", "Parvane Ltd      ZR3/4 Manager",
          "OS platform: 2", "native 0-9: 0123456789", "Country Code Option: 0",
          "GXP dll version: 3.20", "command line: -d -l de gone.FG5", "a_strArgs(3) = gone.FG5",
          "User defined local_str = de", "extension = FG5",
          "lang object: tessmark_de.clsResources"}) {
        // Each search begins where the last line was found, so the lines must also appear in this
        // order. The prefix and the line end around the text rule out a match with only part of an
        // entry. The arguments are numbered from zero, which makes "gone.FG5" number 3.
        position = log.indexOf(QString(":   %1\r\n").arg(line), position);
        ASSERT_GE(position, 0) << line;
    }
    // The file does not exist, yet for this extension the only message is the hint to use the
    // menu.
    EXPECT_EQ(prompts.said(), QStringList(GetString(Text::UseMenuToOpenFile)));
}

TEST_F(StartUp, AMissingFileIsReported) {
    start({"notes.txt"});
    EXPECT_EQ(prompts.said(), QStringList(GetString(Text::FileNotFound) + " (" +
                                          GetString(Text::File) + ": notes.txt)"));
}

}  // namespace
}  // namespace tessmark::test
