#pragma once

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "simulator/abilities/cctalk_bus.h"
#include "support/program/program_test.h"

namespace tessmark::test {

using sim::FaultKind;
using sim::cctalk::Link;
using sim::cctalk::Validator;
using testing::ElementsAre;

/// The program beside a ccTalk bus whose validator has the factory's keys.
class CcTalkWindow : public ProgramTest {
protected:
    static constexpr std::uint8_t kPoll = 159;
    static constexpr std::uint8_t kRoute = 154;

    CcTalkWindow() {
        secrets().set_text(secret::kCcTalkCode, "123456");
        start_with({.model = sim::Model::CcTalk});
    }

    /// "Channel 3", as the lists and events name it.
    static QString channel(int number) { return numbered(Text::ChannelPrefix, number); }

    template <class Action>
    auto validator(Action action) {
        return device().with<sim::CcTalkBus>([&](auto& bus) { return action(bus.validator); });
    }

    void open() {
        trigger("mnuccTalk");
        tool = window("frmccTalk");
    }

    /// Starts polling at the fastest rate, and waits until a first poll is over.
    void run() {
        find<QRadioButton>(tool, "optPollInt(0)")->click();
        click(tool, "bttnRun");
        polls();
    }

    /// Waits until a poll that has not begun yet has been decoded.
    void polls() {
        const int wanted = device().count({kPoll}) + 2;
        ASSERT_TRUE(eventually([&] { return device().count({kPoll}) >= wanted; }));
    }

    void stop() {
        click(tool, "bttnStop");
        ASSERT_TRUE(eventually([&] { return find(tool, "bttnclose")->isEnabled(); }));
    }

    void close() {
        click(tool, "bttnclose");
        ASSERT_TRUE(closes("frmccTalk"));
    }

    void insert(int channel) { device().command("insert " + std::to_string(channel)); }
    bool shows(const QString& control) { return find(tool, control)->isVisible(); }

    [[nodiscard]] bool totals_become(const QStringList& totals) {
        return eventually([&] { return rows_of(tool, "lvlTotals") == totals; }, 20s);
    }

    QStringList events() {
        QStringList lines;
        for (const auto* line :
             find<QListWidget>(tool, "List2")->findItems({}, Qt::MatchContains)) {
            lines << line->text();
        }
        return lines;
    }

    /// Runs `action` whenever an exchange has ended and its reply is not yet acted on, for as long
    /// as the result lives.
    std::unique_ptr<QObject> after_each_exchange(const std::function<void()>& action) {
        auto watch = std::make_unique<QObject>();
        auto* reply = find<QPlainTextEdit>(tool, "txtCmd(1)");
        QObject::connect(reply, &QPlainTextEdit::textChanged, watch.get(), [reply, action] {
            if (!reply->toPlainText().isEmpty()) {
                action();
            }
        });
        return watch;
    }

    QWidget* tool = nullptr;
};

}  // namespace tessmark::test
