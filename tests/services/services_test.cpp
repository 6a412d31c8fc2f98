/*
 * Exercises the general services: number parsing, waits, file and path helpers, error trapping,
 * settings, key storage, language texts and the debug log. Tests that need places on disk share a
 * fixture with a sandbox, scripted prompts and an environment built on both; a further environment
 * over the same places stands for a later run. The test of waits installs its own clock as the
 * wait backend and takes it out again at the end.
 */
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "base/scope_exit.h"
#include "services/error_trap.h"
#include "services/texts.h"
#include "services/waits.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"
#include "support/user.h"

namespace tessmark::test {
namespace {

class Services : public testing::Test {
protected:
    Sandbox sandbox;
    ScriptedPrompts prompts;
    // Declared last because it is built from the two members above.
    Environment environment{sandbox.places(), prompts};
};

TEST(Numbers, TextsAreReadByTheirLeadingNumberAndRoundedToEven) {
    const struct {
        const char* text;
        bool numeric;
        std::int64_t rounded;
    } cases[] = {{"12", true, 12},  {" -3 ", true, -3}, {"2.5", true, 2},  {"3.5", true, 4},
                 {".6", true, 1},   {"1e2", true, 100}, {"7up", false, 7}, {"", false, 0},
                 {"1 2", false, 1}, {"x1", false, 0},   {"-", false, 0},   {"1,5", false, 1}};
    // The two results are independent: "7up" is not numeric but still gives 7, and "1,5" gives 1
    // because a comma ends the number. Halves go to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4.
    for (const auto& [text, numeric, rounded] : cases) {
        EXPECT_EQ(is_numeric(text), numeric) << text;
        EXPECT_EQ(round_half_even(leading_number(text)), rounded) << text;
    }
    // 255.5 lies halfway between 255 and 256; the even one is 256, which a std::uint8_t cannot
    // hold.
    EXPECT_THROW(round_to<std::uint8_t>(255.5), RuntimeError);
    EXPECT_THROW(round_to<int>(leading_number("1e999")), RuntimeError);
}

using namespace std::chrono_literals;

/// Time that passes only when waited for.
class ScriptedTime : public WaitBackend {
public:
    Milliseconds now() override { return now_; }
    // Returns at once and moves the clock by exactly the time asked for, which makes the sums in
    // the test exact.
    void pause(Milliseconds duration) override { now_ += duration; }
    void run_blocking(const std::function<void()>& blocking_call) override { blocking_call(); }

private:
    Milliseconds now_{};
};

TEST(Waits, GoByTheBackendInUse) {
    ScriptedTime time;
    use_wait_backend(&time);
    // The backend in use points to a local object. This guard is declared after `time` and so runs
    // before it is destroyed, even if the test leaves early.
    const ScopeExit restore([] { use_wait_backend(nullptr); });
    const auto start = std::chrono::steady_clock::now();

    // The condition stays false, so the wait uses its full 8 s of scripted time and goes no
    // further.
    EXPECT_FALSE(wait_until([] { return false; }, 8s, 500ms));
    EXPECT_EQ(time.now(), 8s);
    // Made at 8 s, so it ends at 9 s. After the pause of 999 ms the clock reads 8.999 s, and 1 ms
    // remains.
    const WaitDeadline deadline(1s);
    const WaitDeadline never = WaitDeadline::never();
    pause_for(999ms);
    EXPECT_FALSE(deadline.has_expired());
    EXPECT_EQ(deadline.remaining(), 1ms);
    pause_for(24h);
    EXPECT_TRUE(deadline.has_expired());
    EXPECT_FALSE(never.has_expired());
    // More than a day has passed on the scripted clock; the real one shows that nothing actually
    // slept.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder) {
    // Both kinds of slash, the line break and the leading dots are dropped, while the dot of the
    // extension stays.
    EXPECT_EQ(safe_file_name("../..\\etc/pass\nwd.zt1"), "etcpasswd.zt1");
    const PrivateFolder folder;
    EXPECT_EQ(Global::FolderOfPath(folder.file("../x")), folder.path());
    EXPECT_FALSE(QFileInfo(folder.path()).permissions() & (QFile::ReadGroup | QFile::ExeOther));
}

TEST(Files, PathRoutines) {
    EXPECT_EQ(Global::FolderOfPath("/data/x.cr5"), "/data");
    EXPECT_EQ(Global::FolderOfPath("/x.cr5"), "");
    // Only the folder has to exist, not the file named in it.
    EXPECT_TRUE(Global::FolderOfPathExists(Global::GetTempFolder() + "no such file"));
    EXPECT_FALSE(Global::FolderOfPathExists("bare name"));
    EXPECT_FALSE(Global::FileExists(Global::GetTempFolder()));
    // With several pairs of parentheses, the last one counts.
    EXPECT_EQ(Global::TextInParentheses("KB7 (USB) (COM5)"), "COM5");
    EXPECT_EQ(Global::TextInParentheses(") ("), "");
}

TEST_F(Services, AProgramFileIsFoundWhateverItsCase) {
    write_file_atomically(sandbox.program_file("OPTIONS.CPT"), bytes_of("x"));
    EXPECT_EQ(read_text(environment.program_file("Options.cpt")), "x");
}

TEST_F(Services, TheErrorTrapNamesTheErrorAndItsPlace) {
    EXPECT_FALSE(trap_errors(prompts, in_form("frmX", "bttnOK_Click"), [] { ByteView().u8(0); }));
    EXPECT_EQ(
        prompts.said(),
        QStringList("Error 9 (Subscript out of range) in procedure bttnOK_Click of Form frmX"));
    // The failed conversion happens inside keep_alive, and must still reach the trap around it.
    EXPECT_FALSE(trap_errors(prompts, "x", [] { keep_alive([] { to_number("x"); }); }));
    EXPECT_TRUE(prompts.has_said("Error 13 "));
}

TEST_F(Services, SettingsOutliveTheRunAndRefuseWhatTheyCannotConvert) {
    environment.settings().set_text(setting::kFirmPath, "/a, b/ü.zr5");
    // A text that is no number is accepted here; the refusal comes only when it is read as a
    // number below.
    environment.settings().set_text(setting::kPort, "COM");
    environment.settings().set_flag(setting::kUsb, true);

    // The fixture's environment is still alive, so the values must have reached the disk when they
    // were set, not when it is destroyed.
    Environment next_run(sandbox.places(), prompts);
    const Settings& settings = next_run.settings();
    EXPECT_EQ(settings.text(setting::kFirmPath), "/a, b/ü.zr5");
    EXPECT_TRUE(settings.flag(setting::kUsb, false));
    EXPECT_EQ(settings.text(setting::kUsbPort, "none"), "none");
    EXPECT_THROW(settings.number(setting::kPort, 0), RuntimeError);
}

TEST_F(Services, WithoutAKeyringKeysGoToAnOwnerOnlyFile) {
    // No keyring can be reached from a test, so this is the fallback as a bare desktop meets it.
    Places places = sandbox.places();
    places.use_keyring = true;
    // Each statement builds its own Environment, so the stored value can pass between them only by
    // way of the disk. Three runs produce a single message.
    EXPECT_EQ(Environment(places, prompts).secrets().text(secret::kFixedKeyLow), "52614097");
    Environment(places, prompts).secrets().set_text(secret::kFixedKeyLow, "-77");
    EXPECT_EQ(Environment(places, prompts).secrets().text(secret::kFixedKeyLow), "-77");
    EXPECT_EQ(
        prompts.said(),
        QStringList(GetString(Text::NoKeyringKeysInFile).arg(places.configuration + "/keys.json")));

    const QFileInfoList files = QDir(places.configuration).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files[0].permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Services, TextLookupTrimsAndNeverFails) {
    const auto provides_a = static_cast<Text>(613);
    EXPECT_EQ(GetString(provides_a), "Error : NLDnro: 613");
    // Creating this object is what gives GetString its texts. Before it, every lookup here yields
    // an error text with the number; after it, only an unknown number such as 912 does, with a
    // different prefix.
    const LanguageObject english(environment.program_folder(), "en");
    EXPECT_EQ(GetString(provides_a), "Provides a");
    EXPECT_EQ(GetString(static_cast<Text>(912)), "Error : NLD: 912");
}

TEST_F(Services, LanguageNamesComeFromTheList) {
    const QString& folder = environment.program_folder();
    EXPECT_EQ(Global::GetLangName(folder, "de"), "German");
    EXPECT_EQ(Global::GetLangName(folder, "es"), "Spanish");
    // The code must match in case: "de" is found and "DE" is not.
    EXPECT_EQ(Global::GetLangName(folder, "DE"), "");
    EXPECT_EQ(Global::GetLangName(folder, ""), "");
}

TEST_F(Services, TheDebugLogIsWrittenOnlyWhenSwitchedOn) {
    environment.debug_log().WriteDebugLog("unseen");
    EXPECT_FALSE(Global::FileExists(sandbox.file("debug.log")));
    environment.debug_log().DebugLogEnabled = true;
    environment.debug_log().WriteDebugLog("seen");
    // The pattern is anchored at both ends, so the file must hold exactly one line; "unseen" was
    // dropped, not kept for later.
    EXPECT_TRUE(read_text(sandbox.file("debug.log"))
                    .contains(QRegularExpression(
                        R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\.\d{3}:   seen\r\n$)")));
}

}  // namespace
}  // namespace tessmark::test
