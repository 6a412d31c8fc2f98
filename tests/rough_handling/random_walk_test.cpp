#include <iostream>

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>

#include "base/scope_exit.h"
#include "careless_user.h"
#include "simulator/samples/samples.h"
#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

using sim::FaultKind;

int setting_or(const char* variable, int fallback) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

/// A careless user at the real windows, and a validator that drops, corrupts and unplugs.
/// TESSMARK_WALK_SECONDS and TESSMARK_WALK_SEED give a longer or another walk.
class RandomWalk : public ProgramTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        sim::write_files(sandbox.file("samples").toStdString(), sim::samples::all());
        secrets().set_text(secret::kCcTalkCode, "123456");
        prompts.while_open = [this] { answer_at_random(); };
        start_with({.model = sim::model_named(GetParam())});
        user.emplace(
            *main_window(), dice,
            device().state().hardware.speaks_gxp()
                ? QStringList{"Diagnostics", "Diagnostics", "ValOptions", "ValOptions", "Check"}
                : QStringList{"mnuccTalk"});
    }

    void TearDown() override {
        prompts.while_open = [] {};
        ProgramTest::TearDown();
    }

    /// Each step has a timer of its own, so that the next one comes also while this one's handler
    /// is in the middle of an exchange.
    void schedule_step() {
        QTimer::singleShot(dice.pick({2, 10, 30, 150}), &timers, [this] {
            schedule_step();
            if (boxes_open == 0) {
                ++steps_running;
                const ScopeExit leave([this] { --steps_running; });
                step();
            }
        });
    }

    void step() {
        if (walk_ends.hasExpired()) {
            device().clear_faults();
            device().replug();
            all_closed = !user->close_something();
        } else if (dice.percent(4)) {
            disturb_device();
        } else {
            user->act();
        }
    }

    void disturb_device() {
        const int kind = dice.below(10);
        if (kind < 3) {
            device().add_fault({.kind = dice.pick({FaultKind::Silence, FaultKind::LostReply,
                                                   FaultKind::BadCrc, FaultKind::Refusal,
                                                   FaultKind::ShortReply, FaultKind::ShortReply,
                                                   FaultKind::WrongEcho, FaultKind::Unplug}),
                                .nth = 1 + dice.below(40),
                                .times = 1 + dice.below(2),
                                .length = static_cast<std::size_t>(1 + dice.below(12))});
        } else if (kind < 5) {
            offer_note();
        } else {
            restore_connection();
        }
    }

    void offer_note() try {
        device().command("insert " + std::to_string(1 + dice.below(4)));
    } catch (const std::invalid_argument&) {
        // The slot is still taken.
    }

    /// Otherwise a typed port or key, or faults that pile up, would leave the rest of the walk
    /// without a device.
    void restore_connection() {
        device().replug();
        if (dice.percent(30)) {
            device().clear_faults();
        }
        if (!session().port_gate().busy()) {
            session().ComPort = kPort;
            session().commands().set_address(device().state().address);
            settings().set_number(setting::kPort, kPort);
            secrets().set_text(secret::kCcTalkCode, "123456");
        }
    }

    /// A box is modal: events run while it is open, but the user can do nothing else.
    void answer_at_random() {
        ++boxes_open;
        pause_for(Milliseconds(dice.below(60)));
        --boxes_open;
        const Buttons buttons =
            prompts.messages.empty() ? Buttons::Ok : prompts.messages.back().buttons;
        // Once the walk is over the user mostly declines, so that work winds down, but not always:
        // a window whose closing asks first would otherwise never close.
        const bool agrees = dice.percent(walk_ends.hasExpired() ? 25 : 60);
        prompts.answers = {buttons == Buttons::RetryCancel
                               ? (agrees ? Answer::Retry : Answer::Cancel)
                           : buttons == Buttons::OkCancel ? (agrees ? Answer::Ok : Answer::Cancel)
                                                          : (agrees ? Answer::Yes : Answer::No)};
        prompts.typed_texts = {dice.pick<QString>({"", "12345", "-3", "x"})};
        prompts.choices = {0};
        prompts.paths = {random_path()};
    }

    /// Mostly a sample that fits the model, sometimes any sample, a new file or an impossible one.
    QString random_path() {
        const QDir samples(sandbox.file("samples"));
        const QStringList own = samples.entryList({QString(GetParam()) + ".*"});
        if (dice.percent(15)) {
            return samples.filePath(dice.pick({"new file", "no such folder/file"}));
        }
        return samples.filePath(
            dice.pick(own.isEmpty() || dice.percent(30) ? samples.entryList(QDir::Files) : own));
    }

    QStringList disabled_commands() {
        QStringList names;
        for (const QAction* action : main_window()->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty() && !action->isEnabled()) {
                names << action->objectName();
            }
        }
        return names;
    }

    void report() {
        std::cout << user->acts() << " acts, " << device().record().commands.size() << " commands, "
                  << device().record().downloads.size() << " downloads; windows:";
        for (const QString& name : user->windows_seen()) {
            std::cout << ' ' << name.toStdString();
        }
        std::cout << '\n';
    }

    Dice dice{
        static_cast<unsigned>(setting_or("TESSMARK_WALK_SEED", 1) + qHash(QString(GetParam())))};
    QDeadlineTimer walk_ends{std::chrono::seconds(setting_or("TESSMARK_WALK_SECONDS", 20))};
    std::optional<CarelessUser> user;
    QObject timers;
    int boxes_open = 0;
    int steps_running = 0;
    bool all_closed = false;
};

INSTANTIATE_TEST_SUITE_P(, RandomWalk,
                         testing::Values("ZR3", "ZR4", "ZR5", "ZR60", "ZR61", "ZR800", "ZT30",
                                         "ZT60", "ZT120", "cctalk"),
                         [](const auto& model) { return model.param; });

TEST_P(RandomWalk, EndsWithThePortClosedAndTheMenusBack) {
    schedule_step();
    const Milliseconds patience = Milliseconds(walk_ends.remainingTime()) + 180s;
    ASSERT_TRUE(eventually([this] { return all_closed && steps_running == 0; }, patience))
        << "a window does not close";
    report();

    EXPECT_TRUE(becomes_idle());
    EXPECT_FALSE(device().host_has_port_open());
    EXPECT_TRUE(
        eventually([this] { return disabled_commands() == QStringList("mnuBulkDownload"); }, 20s))
        << disabled_commands().join(' ').toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // An absurd entry may overflow its field, a reply may be cut short and a file may be missing.
    // Any other error is a defect, and overlapping exchanges are one.
    QStringList errors = prompts.said().filter(") in procedure ");
    expects_error_trap = !errors.isEmpty();
    errors.removeDuplicates();
    EXPECT_EQ(errors.filter(QRegularExpression("^Error (?!(6|9|13|53|75) )")), QStringList());
    std::cout << errors.join('\n').toStdString() << '\n';
}

}  // namespace
}  // namespace tessmark::test
