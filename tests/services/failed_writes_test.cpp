#include <clocale>
#include <csignal>
#include <system_error>

#include <QDir>

#include <sys/resource.h>

#include "base/runtime_error.h"
#include "services/error_trap.h"
#include "services/texts.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"
#include "support/small_disk.h"
#include "support/user.h"

namespace tessmark::test {
namespace {

using testing::HasSubstr;

constexpr std::size_t kSaveFileBuffer = 16 * 1024;

QString system_reason(std::errc error) {
    return QString::fromLocal8Bit(std::make_error_code(error).message().c_str());
}

/// What a box of the program's own says of a failed write, or an empty text when it succeeds.
QString failure_of(const std::function<void()>& write) {
    try {
        write();
    } catch (const RuntimeError& error) {
        return shown_error(error);
    }
    return {};
}

/// Files may grow no further than `limit` bytes while it lives, as on a disk with that much room.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // The limit's signal would end the process; ignored, the write fails with EFBIG.
        ignored_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit lower{limit, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignored_);
    }

private:
    rlimit before_{};
    void (*ignored_)(int) = nullptr;
};

/// The system's messages in `language` while it lives, as on a desktop set up in that language.
class SystemLanguage {
public:
    explicit SystemLanguage(const char* language)
        : locale_(std::setlocale(LC_MESSAGES, nullptr)), language_(qgetenv("LANGUAGE")) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        qputenv("LANGUAGE", language);
    }
    ~SystemLanguage() {
        qputenv("LANGUAGE", language_);
        std::setlocale(LC_MESSAGES, locale_.c_str());
    }

private:
    std::string locale_;
    QByteArray language_;
};

class FailedWrites : public testing::Test {
protected:
    Sandbox sandbox;
    ScriptedPrompts prompts;
    const LanguageObject language{
        sandbox.places().program,
        qEnvironmentVariable("TESSMARK_TEST_LANGUAGE", QStringLiteral("en"))};
};

// Below the save file's buffer, the bytes used to reach the disk only while the file was
// committed, and the empty file replaced the old one although that write failed.
TEST_F(FailedWrites, LeaveTheOldFileWholeAndNameTheReason) {
    const Bytes old_bytes(10, 0x4F);
    for (const std::size_t size : {std::size_t{200}, 2 * kSaveFileBuffer}) {
        const QString path = sandbox.write("old.zro", old_bytes);
        const QString failure = failure_of([&] {
            const FileSizeLimit room(size / 2);
            write_file_atomically(path, Bytes(size, 0x5A));
        });
        EXPECT_TRUE(failure.contains(path + ": " + GetString(Text::FileTooLarge)))
            << size << ": " << failure.toStdString();
        EXPECT_TRUE(read_file(path) == old_bytes) << size;
        EXPECT_THAT(QDir(sandbox.file("")).entryList(QDir::Files), testing::ElementsAre("old.zro"))
            << "no temporary file is left";
    }
}

TEST_F(FailedWrites, ALogLineThatCannotBeWrittenIsNamed) {
    const QString path = sandbox.write("check.log", Bytes(100, 'x'));
    const QString failure = failure_of([&] {
        const FileSizeLimit room(100);
        append_line(path, "a line");
    });
    EXPECT_TRUE(failure.contains(path + ": " + GetString(Text::FileTooLarge)))
        << failure.toStdString();
}

// The program's own box gives a common reason in the user's language; the standard error box
// keeps the system's words.
TEST_F(FailedWrites, ACommonReasonIsShownInTheChosenLanguage) {
    const struct {
        QString path;
        std::errc system;
        Text shown;
    } cases[] = {
        {sandbox.write("plain.zro", bytes_of("x")) + "/inside.zro", std::errc::not_a_directory,
         Text::PartOfPathIsAFile},
        {sandbox.file("missing") + "/new.zro", std::errc::no_such_file_or_directory,
         Text::NoSuchFileOrFolder},
    };
    for (const auto& each : cases) {
        try {
            write_file_atomically(each.path, bytes_of("y"));
            ADD_FAILURE() << each.path.toStdString() << " was written";
        } catch (const RuntimeError& error) {
            EXPECT_THAT(shown_error(error).toStdString(),
                        HasSubstr((each.path + ": " + GetString(each.shown)).toStdString()));
            EXPECT_THAT(error.what(), HasSubstr(system_reason(each.system).toStdString()));
        }
    }
}

// The standard error box is English throughout, however the system words its reasons.
TEST_F(FailedWrites, TheStandardBoxGivesACommonReasonInEnglishOnASystemOfAnotherLanguage) {
    const SystemLanguage german("de");
    if (system_reason(std::errc::not_a_directory) == "Not a directory") {
        GTEST_SKIP() << "the system has no German messages";
    }
    const QString path = sandbox.write("plain.zro", bytes_of("x")) + "/inside.zro";
    try {
        write_file_atomically(path, bytes_of("y"));
        ADD_FAILURE() << "written";
    } catch (const RuntimeError& error) {
        EXPECT_THAT(error.what(), HasSubstr((path + ": Not a directory").toStdString()));
        EXPECT_EQ(shown_error(error), GetString(Text::ErrorFileAccess) + ": " + path + ": " +
                                          GetString(Text::PartOfPathIsAFile));
    }
}

// The temporary folder of a download, say, is told of in the same words as a file.
TEST_F(FailedWrites, APrivateFolderThatCannotBeMadeIsNamedInTheChosenLanguage) {
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", sandbox.write("plain", bytes_of("x")).toLocal8Bit());
    const QString failure = failure_of([] { const PrivateFolder folder; });
    qputenv("TMPDIR", before);
    EXPECT_EQ(failure,
              GetString(Text::ErrorFileAccess) + ": " + GetString(Text::PartOfPathIsAFile));
}

/// A configuration folder in which nothing can be made, even by root: its parent is a file.
Places without_configuration_folder(const Sandbox& sandbox) {
    Places places = sandbox.places();
    places.configuration = sandbox.write("plain", bytes_of("x")) + "/Tessmark";
    return places;
}

TEST_F(FailedWrites, ASettingThatCannotBeSavedIsToldOnceWithFileAndReason) {
    Environment environment(without_configuration_folder(sandbox), prompts);
    Settings& settings = environment.settings();
    settings.set_text(setting::kFirmPath, "/a.zr5");
    settings.set_number(setting::kPort, 3);
    const QString file = environment.places().configuration + "/settings.ini";
    ASSERT_EQ(prompts.said().size(), 1) << prompts.said().join('\n').toStdString();
    EXPECT_TRUE(prompts.has_said(Text::SettingsNotSaved));
    EXPECT_TRUE(prompts.has_said(file + ": " + GetString(Text::PartOfPathIsAFile)));

    // Once a save works again, the next failure is told too.
    QFile::remove(sandbox.file("plain"));
    settings.set_number(setting::kPort, 4);
    EXPECT_EQ(settings.number(setting::kPort, 0), 4);
    QDir(sandbox.file("plain")).removeRecursively();
    write_file_atomically(sandbox.file("plain"), bytes_of("x"));
    settings.set_number(setting::kPort, 5);
    EXPECT_EQ(prompts.said().size(), 2);
}

TEST_F(FailedWrites, SettingsThatCannotBeReadAreNamed) {
    Environment environment(sandbox.places(), prompts);
    EXPECT_EQ(environment.settings().read_failure(), std::nullopt) << "none are stored yet";
    QDir().mkpath(environment.places().configuration + "/settings.ini");
    const auto failure = environment.settings().read_failure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->startsWith(GetString(Text::SettingsNotRead)));
    EXPECT_TRUE(failure->contains(environment.places().configuration + "/settings.ini: "));
}

TEST_F(FailedWrites, AFullDiskIsSaidToBeFullAndKeepsEveryFile) {
    Places places = sandbox.places();
    places.use_keyring = false;
    const SmallDisk disk(places.configuration);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting needs root";
    }
    Environment environment(places, prompts);
    environment.secrets().set_text(secret::kCcTalkCode, "123456");
    environment.settings().set_text(setting::kFirmPath, "/a.zr5");
    const QString keys = places.configuration + "/keys.json";
    const QString settings = places.configuration + "/settings.ini";
    const Bytes old_keys = read_file(keys);
    const Bytes old_settings = read_file(settings);
    disk.fill();
    const QString full = GetString(Text::DiskIsFull);

    EXPECT_THAT(
        failure_of([&] {
            environment.secrets().set_text(secret::kCcTalkDesKey, "00");
        }).toStdString(),
        HasSubstr((GetString(Text::ErrorFileAccess) + ": " + keys + ": " + full).toStdString()));
    // The standard error box is English throughout, the system's reason included.
    try {
        write_file_atomically(keys, Bytes(100, 1));
        ADD_FAILURE() << "the disk has room";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  "Path/File access error: " + keys + ": " +
                      system_reason(std::errc::no_space_on_device));
    }
    for (const std::size_t size : {std::size_t{100}, 2 * kSaveFileBuffer}) {
        EXPECT_THAT(failure_of([&] { write_file_atomically(keys, Bytes(size, 1)); }).toStdString(),
                    HasSubstr((keys + ": " + full).toStdString()));
    }
    environment.settings().set_text(setting::kFirmPath, QString(5000, 'b'));
    EXPECT_TRUE(prompts.has_said(settings + ": " + full))
        << prompts.said().join('\n').toStdString();

    EXPECT_TRUE(read_file(keys) == old_keys);
    EXPECT_TRUE(read_file(settings) == old_settings);
    EXPECT_EQ(environment.secrets().text(secret::kCcTalkCode), "123456");
}

}  // namespace
}  // namespace tessmark::test
