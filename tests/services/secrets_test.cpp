/*
 * Runs Secrets against an in-memory keyring that can be told to answer, refuse, be absent or
 * crash, and checks where each key ends up and what the user is told. The keyring's shared state
 * and the keys file both outlive the Secrets objects, so a new object from run() acts as a restart
 * of the program. A test sets the keyring's answers, acts through one or more runs, then compares
 * values, file, keyring contents and messages. Messages pile up in the prompts until
 * take_messages() empties them, so setup steps are followed by a call to it wherever they may have
 * left some.
 */
#include "services/secrets.h"

#include <map>

#include <QFileInfo>

#include <gtest/gtest.h>

#include "services/texts.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"

namespace tessmark::test {
namespace {

using Outcome = KeyringAnswer::Outcome;

/// A keyring that keeps its keys in memory and answers as the test sets it to.
class FakeKeyring : public Keyring {
public:
    // Lives in the fixture, not in the keyring object, because every run() makes a new
    // FakeKeyring. Keys and answers therefore carry over from run to run, and a test can change
    // the answers while a Secrets object is in use.
    struct Shared {
        std::map<QString, QString> keys;
        Outcome reads = Outcome::Done;  ///< Done means that it gives what it holds.
        Outcome writes = Outcome::Done;
        int writes_done_first = 0;  ///< Writes that it takes before it answers as `writes` says.
        bool crashes = false;       ///< The first write that it does not take ends the run instead.
        QString reason = "Prompt dismissed";
        // Counts reads and writes alike, refused ones included, so a test can show that the
        // keyring was left alone after a refusal.
        int requests = 0;
    };

    /// Stands for the program ending while it waits for the keyring.
    struct Crash {};

    explicit FakeKeyring(Shared& shared) : shared_(shared) {}

    KeyringAnswer read(const QString& name) override {
        ++shared_.requests;
        // The set answer comes before the lookup: with `reads` at Missing, even a key that is held
        // is reported as missing.
        if (shared_.reads != Outcome::Done) {
            return {.outcome = shared_.reads, .reason = shared_.reason};
        }
        const auto found = shared_.keys.find(name);
        return found == shared_.keys.end()
                   ? KeyringAnswer{.outcome = Outcome::Missing}
                   : KeyringAnswer{.outcome = Outcome::Done, .value = found->second};
    }

    KeyringAnswer write(const QString& name, const QString& value) override {
        ++shared_.requests;
        // The order of these branches matters. The allowance is used up first, then a crash, then
        // a refusal. With writes_done_first = 1 and crashes = true, the first write is stored and
        // the second throws.
        if (shared_.writes_done_first > 0) {
            --shared_.writes_done_first;
        } else if (shared_.crashes) {
            // Thrown before the store below, so the key being written is not in the keyring
            // afterwards.
            throw Crash();
        } else if (shared_.writes != Outcome::Done) {
            return {.outcome = shared_.writes, .reason = shared_.reason};
        }
        shared_.keys[name] = value;
        return {.outcome = Outcome::Done};
    }

private:
    Shared& shared_;
};

// Holds what survives a restart: the folder, the keyring's state and the messages.
class KeyringSeam : public testing::Test {
protected:
    /// One run of the program.
    Secrets run() { return Secrets(file, std::make_unique<FakeKeyring>(keyring), &prompts); }

    QStringList take_messages() {
        // A copy is taken before the clearing, so the next call returns only messages that came
        // after this one.
        const QStringList said = prompts.said();
        prompts.messages.clear();
        return said;
    }

    // Must be declared before `file`, whose initializer asks the sandbox for its places; members
    // are initialized in order of declaration.
    Sandbox sandbox;
    const QString file = sandbox.places().configuration + "/keys.json";
    FakeKeyring::Shared keyring;
    ScriptedPrompts prompts;
};

TEST_F(KeyringSeam, AWorkingKeyringKeepsEveryKeyAndNoFileIsWritten) {
    run().set_text(secret::kFixedKeyLow, "-77");
    EXPECT_EQ(run().text(secret::kFixedKeyLow), "-77");
    // This key was not stored, so the answer is its default.
    EXPECT_EQ(run().text(secret::kFixedKeyHigh), "52614097");
    EXPECT_EQ(keyring.keys.at("FKLOW"), "-77");
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(prompts.said().isEmpty());
}

TEST_F(KeyringSeam, ARefusedReadIsToldOnceBeforeTheDefaultIsUsedAndNotAskedAgain) {
    keyring.keys["FKLOW"] = "-77";
    keyring.reads = Outcome::Refused;
    Secrets secrets = run();
    // The keyring holds -77, but the refusal hides it, and the default is returned instead.
    EXPECT_EQ(secrets.text(secret::kFixedKeyLow), "52614097");
    EXPECT_EQ(take_messages(),
              QStringList(GetString(Text::KeyringRefusedRead) + "\r\nPrompt dismissed"));

    // The user met the keyring's prompt once: nothing in this run asks the keyring again.
    EXPECT_EQ(secrets.text(secret::kFixedKeyHigh), "52614097");
    // The write also skips the keyring and goes to the file. That calls for a second message,
    // since the user must learn where the key now lies.
    secrets.set_text(secret::kCcTalkCode, "123456");
    EXPECT_EQ(keyring.requests, 1);
    EXPECT_EQ(take_messages(), QStringList(GetString(Text::KeyringRefusedReadKeysInFile).arg(file) +
                                           "\r\nPrompt dismissed"));
    EXPECT_EQ(secrets.text(secret::kCcTalkCode), "123456");
}

TEST_F(KeyringSeam, ARefusedWriteKeepsTheKeyInTheOwnerOnlyFileAndSaysWhere) {
    keyring.writes = Outcome::Refused;
    keyring.reason = "Cannot create an item in a locked collection";
    Secrets secrets = run();
    secrets.set_text(secret::kFixedKeyHigh, "1");
    // The refusal of the first write settles the matter for this run: this one goes to the file
    // with no further request and no further message.
    secrets.set_text(secret::kFixedKeyLow, "2");
    EXPECT_EQ(take_messages(), QStringList(GetString(Text::KeyringRefusedWrite).arg(file) + "\r\n" +
                                           keyring.reason));
    EXPECT_EQ(keyring.requests, 1);
    EXPECT_EQ(secrets.text(secret::kFixedKeyLow), "2");
    // Qt reports the owner's rights under both Owner and User flags, so both are masked out. Any
    // bit that is left would be an execute right or a right of the group or of others.
    EXPECT_EQ(QFileInfo(file).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    EXPECT_TRUE(take_messages().isEmpty());
}

TEST_F(KeyringSeam, WithoutAKeyringTheFileIsNamedWhenItIsFirstMade) {
    keyring.reads = keyring.writes = Outcome::Absent;
    Secrets secrets = run();
    // Reading without a keyring is silent; the message waits until a key is really put in the
    // file.
    EXPECT_EQ(secrets.text(secret::kCcTalkCode), "");
    EXPECT_TRUE(prompts.said().isEmpty());
    secrets.set_text(secret::kCcTalkCode, "123456");
    secrets.set_text(secret::kFixedKeyLow, "-77");
    EXPECT_EQ(take_messages(), QStringList(GetString(Text::NoKeyringKeysInFile).arg(file)));

    // The file already exists in this run, so adding a key to it is not announced again.
    Secrets next = run();
    next.set_text(secret::kFixedKeyHigh, "5");
    EXPECT_EQ(next.text(secret::kCcTalkCode), "123456");
    EXPECT_TRUE(prompts.said().isEmpty());
}

TEST_F(KeyringSeam, TheFilesKeysMoveIntoTheKeyringOnceItTakesThemAgain) {
    keyring.writes = Outcome::Refused;
    // Each run() here is a temporary that ends with its statement, so the two keys are written by
    // two separate runs.
    run().set_text(secret::kCcTalkCode, "123456");
    run().set_text(secret::kFixedKeyLow, "-77");
    ASSERT_TRUE(QFileInfo::exists(file));
    take_messages();

    keyring.writes = Outcome::Done;
    // Reading a key that is in neither place is enough to start the move of the file's keys.
    EXPECT_EQ(run().text(secret::kFixedKeyHigh), "52614097");
    EXPECT_FALSE(QFileInfo::exists(file));
    // The whole map is compared, which also shows that the default just read for FKHIGH was not
    // stored as if the user had chosen it.
    EXPECT_EQ(keyring.keys, (std::map<QString, QString>{{"ccCode", "123456"}, {"FKLOW", "-77"}}));
    EXPECT_EQ(run().text(secret::kCcTalkCode), "123456");
    EXPECT_TRUE(prompts.said().isEmpty());
}

TEST_F(KeyringSeam, AKeyringThatRefusesTheMoveLeavesTheFileWhole) {
    keyring.writes = Outcome::Absent;
    run().set_text(secret::kCcTalkCode, "123456");
    run().set_text(secret::kFixedKeyLow, "-77");
    take_messages();

    keyring.writes = Outcome::Refused;
    Secrets secrets = run();
    // The move is tried and refused here, so both values must still come from the file; the
    // keyring stays empty and the refusal is told once for the two reads.
    EXPECT_EQ(secrets.text(secret::kFixedKeyLow), "-77");
    EXPECT_EQ(secrets.text(secret::kCcTalkCode), "123456");
    EXPECT_TRUE(keyring.keys.empty());
    EXPECT_EQ(take_messages(),
              QStringList(GetString(Text::KeyringRefusedWrite).arg(file) + "\r\nPrompt dismissed"));
}

// Each case puts three keys in the file, lets the move begin, and stops it at a set point. The
// values are checked in the same run if it did not crash, and again in two later runs with a
// working keyring.
TEST_F(KeyringSeam, AMoveThatStopsHalfWayLeavesEveryKeyReadingItsLatestValue) {
    struct Case {
        const char* name;
        Outcome read;  ///< How the keyring answers the move's first read.
        int moved;     ///< Keys that it takes before it stops.
        Outcome write;
        bool crashes;
    };
    const Case cases[] = {
        {"read refused", Outcome::Refused, 0, Outcome::Done, false},
        {"read absent", Outcome::Absent, 0, Outcome::Done, false},
        {"refused at once", Outcome::Done, 0, Outcome::Refused, false},
        {"refused after one", Outcome::Done, 1, Outcome::Refused, false},
        {"refused after two", Outcome::Missing, 2, Outcome::Refused, false},
        {"absent at once", Outcome::Done, 0, Outcome::Absent, false},
        {"absent after one", Outcome::Done, 1, Outcome::Absent, false},
        {"absent after two", Outcome::Done, 2, Outcome::Absent, false},
        {"crash at once", Outcome::Done, 0, Outcome::Done, true},
        {"crash after one", Outcome::Done, 1, Outcome::Done, true},
        {"crash after two", Outcome::Done, 2, Outcome::Done, true},
    };
    const auto reads_stored = [&](Secrets& secrets, const QString& low) {
        EXPECT_EQ(secrets.text(secret::kFixedKeyHigh), "44");
        EXPECT_EQ(secrets.text(secret::kFixedKeyLow), low);
        EXPECT_EQ(secrets.text(secret::kCcTalkCode), "123456");
        // No case stores this key, so its default is expected throughout; a half-finished move
        // must not disturb it.
        EXPECT_EQ(secrets.text(secret::kCcTalkDesKey), "0123456789ABCDEF");
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(file);
        // Assigning a braced list also resets what it does not name: no keys, no crash, zero
        // requests and the default reason. With reads and writes both absent, the three keys below
        // can only go to the file.
        keyring = {.reads = Outcome::Absent, .writes = Outcome::Absent};
        {
            Secrets earlier = run();
            earlier.set_text(secret::kFixedKeyHigh, "44");
            earlier.set_text(secret::kFixedKeyLow, "-77");
            earlier.set_text(secret::kCcTalkCode, "123456");
        }
        // An older value that the file's copy must still win over.
        keyring = {.keys = {{"FKHIGH", "1"}},
                   .reads = test.read,
                   .writes = test.write,
                   .writes_done_first = test.moved,
                   .crashes = test.crashes};
        take_messages();

        QString low = "-77";
        if (test.crashes) {
            // The read starts the move, and the crash passes out through it. In "crash after two"
            // the keyring has taken two of the three keys, yet the file must still exist, because
            // the third is nowhere else.
            EXPECT_THROW(run().text(secret::kCcTalkCode), FakeKeyring::Crash);
            EXPECT_TRUE(QFileInfo::exists(file));
        } else {
            Secrets secrets = run();
            reads_stored(secrets, low);
            // The keyring may already hold a moved copy of this key, so the change checks that the
            // newer value wins. Later runs then expect -5, while crash cases, which skip this
            // branch, still expect -77.
            low = "-5";
            secrets.set_text(secret::kFixedKeyLow, low);
            reads_stored(secrets, low);
        }
        // Stays empty for the crash cases and for "read absent", whose `write` is Done: the user
        // is to see no message there.
        QStringList told;
        const QString why = "\r\n" + keyring.reason;
        if (test.read == Outcome::Refused) {
            told = {GetString(Text::KeyringRefusedRead) + why,
                    GetString(Text::KeyringRefusedReadKeysInFile).arg(file) + why};
        } else if (test.write == Outcome::Refused) {
            told = {GetString(Text::KeyringRefusedWrite).arg(file) + why,
                    GetString(Text::KeyringRefusedWriteDefaultKeys) + why};
        } else if (test.write == Outcome::Absent) {
            told = {GetString(Text::NoKeyringKeysInFile).arg(file)};
        }
        EXPECT_EQ(take_messages(), told);

        keyring.reads = keyring.writes = Outcome::Done;
        keyring.crashes = false;
        // The first run finishes the move and removes the file; the second finds no file and so
        // proves that the keyring alone holds the right values.
        for (int restart = 0; restart < 2; ++restart) {
            Secrets next = run();
            reads_stored(next, low);
            EXPECT_FALSE(QFileInfo::exists(file));
        }
        EXPECT_EQ(keyring.keys.at("FKLOW"), low);
        // The file's 44 has replaced the 1 planted in the keyring.
        EXPECT_EQ(keyring.keys.at("FKHIGH"), "44");
        EXPECT_TRUE(take_messages().isEmpty());
    }
}

// Here the move has already succeeded, and the keyring stops only afterwards, within the same run.
// Keys that it gave or took must stay readable, and a key stored later must go to the file.
TEST_F(KeyringSeam, AKeyringThatStopsAnsweringLaterInTheRunLeavesTheKeysItGaveOrTook) {
    struct Case {
        const char* name;
        Outcome reads;  ///< How the keyring answers once it stops.
        Outcome writes;
        QStringList told;
    };
    // Can be built once for all cases, since each reset of `keyring` below restores the same
    // default reason.
    const QString why = "\r\n" + keyring.reason;
    const Case cases[] = {
        {"store refused",
         Outcome::Done,
         Outcome::Refused,
         {GetString(Text::KeyringRefusedWrite).arg(file) + why}},
        {"locked",
         Outcome::Refused,
         Outcome::Refused,
         {GetString(Text::KeyringRefusedRead) + why,
          GetString(Text::KeyringRefusedReadKeysInFile).arg(file) + why}},
        {"gone",
         Outcome::Absent,
         Outcome::Absent,
         {GetString(Text::NoKeyringKeysInFile).arg(file)}},
    };
    const auto reads_stored = [](Secrets& secrets) {
        EXPECT_EQ(secrets.text(secret::kFixedKeyHigh), "44");
        EXPECT_EQ(secrets.text(secret::kFixedKeyLow), "-77");
        EXPECT_EQ(secrets.text(secret::kCcTalkCode), "123456");
        EXPECT_EQ(secrets.text(secret::kCcTalkDesKey), "FEDCBA9876543210");
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(file);
        // Sets up a split start: FKHIGH is in the keyring, while the refused write leaves FKLOW in
        // the file.
        keyring = {.keys = {{"FKHIGH", "44"}}, .writes = Outcome::Refused};
        run().set_text(secret::kFixedKeyLow, "-77");
        keyring.writes = Outcome::Done;
        take_messages();

        // The keyring gives one key, takes the file's and a new one, and then stops answering.
        Secrets secrets = run();
        EXPECT_EQ(secrets.text(secret::kFixedKeyHigh), "44");
        secrets.set_text(secret::kCcTalkCode, "123456");
        // The case only makes sense once the move is complete, so a leftover file ends the test
        // here.
        ASSERT_FALSE(QFileInfo::exists(file));
        keyring.reads = test.reads;
        keyring.writes = test.writes;
        // A key not yet asked for meets the refusal on reading, which gives the first of the two
        // messages that "locked" expects; the write below gives the second.
        if (test.reads == Outcome::Refused) {
            EXPECT_EQ(secrets.text(secret::kDefaultCcTalkKey), secret::kDefaultCcTalkKey.fallback);
        }
        secrets.set_text(secret::kCcTalkDesKey, "FEDCBA9876543210");
        // In "locked" and "gone" the keyring no longer gives any value, so the first three keys
        // must come from what this run already knows.
        reads_stored(secrets);
        EXPECT_EQ(take_messages(), test.told);

        keyring.reads = keyring.writes = Outcome::Done;
        for (int restart = 0; restart < 2; ++restart) {
            Secrets next = run();
            reads_stored(next);
        }
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_TRUE(take_messages().isEmpty());
    }
}

}  // namespace
}  // namespace tessmark::test
