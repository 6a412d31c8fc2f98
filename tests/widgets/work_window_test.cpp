#include "widgets/work_window.h"

#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

/// Writes what happens to it into a diary.
class Probe : public WorkWindow {
public:
    Probe(Environment& environment, Workspace& workspace, const QString& name, QStringList& diary)
        : WorkWindow(environment, workspace, name), diary_(diary) {}

    using WorkWindow::handle;
    using WorkWindow::open_child;

    /// A device sequence that goes on until the window is asked to close.
    void work() {
        handle("work", PortUse::RefuseWhenBusy, [this] {
            EXPECT_TRUE(eventually([this] { return closing(); }));
            pause_for(50ms);
            note("worked");
        });
    }

    bool refuses = false;
    std::function<bool()> agrees = [] { return true; };

private:
    void Form_Activate() override { note("activated"); }
    bool refuses_close() override { return refuses; }
    bool Form_QueryUnload() override { return agrees(); }
    /// As one that closes a port does, it lets events run, among them a second attempt to close.
    void Form_Unload() override {
        close();
        pause_for(5ms);
        note("unloaded");
    }
    void note(const QString& what) { diary_ << objectName() + ' ' + what; }

    QStringList& diary_;
};

class WorkWindows : public ProgramTest {
protected:
    void SetUp() override { start({"-c", "7"}); }

    Probe* open(const QString& name) {
        auto* probe = WorkWindow::open<Probe>(session(), workspace(), name, diary);
        pause_for(10ms);
        return probe;
    }

    QStringList diary;
};

TEST_F(WorkWindows, ExitWaitsForTheHandlerOfAChildAndClosesItBeforeItsOwner) {
    Probe* child = open("owner")->open_child<Probe>(session(), workspace(), "child", diary);
    pause_for(10ms);
    diary.clear();
    const when working([&] { return session().port_gate().busy(); },
                       [&] { main_window()->close(); });
    child->work();
    ASSERT_TRUE(eventually([&] { return !main_window()->isVisible(); }));
    EXPECT_EQ(diary, (QStringList{"child worked", "child unloaded", "owner unloaded"}));
}

TEST_F(WorkWindows, AWindowThatRefusesKeepsTheProgramRunning) {
    Probe* probe = open("probe");
    probe->refuses = true;
    main_window()->close();
    pause_for(50ms);
    probe->refuses = false;
    press_close_box(probe);
    ASSERT_TRUE(closes("probe"));
    pause_for(50ms);
    EXPECT_TRUE(main_window()->isVisible());
}

TEST_F(WorkWindows, AnExitThatHadToWaitIsCalledOffByOneCancel) {
    Probe* owner = open("owner");
    auto* child = owner->open_child<Probe>(session(), workspace(), "child", diary);
    int questions = 0;
    child->agrees = [&] { return ++questions > 1; };
    const when working([&] { return session().port_gate().busy(); },
                       [&] { main_window()->close(); });
    child->work();
    ASSERT_TRUE(eventually([&] { return questions > 0; }));
    pause_for(50ms);
    ASSERT_EQ(questions, 1);
    ASSERT_FALSE(owner->closing());

    child->unload();
    ASSERT_TRUE(closes("child"));
    pause_for(50ms);
    ASSERT_NE(open_window("owner"), nullptr);
    owner->unload();
    trigger("mnuHelpContents");
    pause_for(300ms);
    EXPECT_TRUE(main_window()->isVisible());
}

TEST_F(WorkWindows, TwoAttemptsToExitAskOnce) {
    int questions = 0;
    open("probe")->agrees = [&] {
        pause_for(20ms);
        return ++questions > 1;
    };
    main_window()->close();
    main_window()->close();
    ASSERT_TRUE(eventually([&] { return questions > 0; }));
    pause_for(100ms);
    EXPECT_EQ(questions, 1);
    exit();
}

TEST_F(WorkWindows, ASecondUserOfThePortIsRefusedOrSkippedButNeverNested) {
    Probe* probe = open("probe");
    const auto nested = [] { FAIL() << "ran inside another activity"; };
    EXPECT_TRUE(probe->handle("outer", PortUse::RefuseWhenBusy, [&] {
        EXPECT_FALSE(probe->handle("tick", PortUse::SkipWhenBusy, nested));
        EXPECT_FALSE(probe->handle("click", PortUse::RefuseWhenBusy, nested));
    }));
    EXPECT_EQ(prompts.said(), QStringList(GetString(Text::PortInUseByAnotherActivity)));

    expects_error_trap = true;
    EXPECT_FALSE(probe->handle("click", PortUse::RefuseWhenBusy, [] { ByteView().u8(0); }));
    EXPECT_FALSE(session().port_gate().busy());
}

TEST_F(WorkWindows, OnlyComingFromAnotherWorkWindowIsAnActivation) {
    Probe* first = open("first");
    Probe dialog(session(), workspace(), "dialog", diary);
    const when shown([&] { return diary.contains("dialog activated"); }, [&] { dialog.close(); });
    dialog.run_modal();
    pause_for(50ms);
    EXPECT_EQ(diary, (QStringList{"first activated", "dialog activated", "dialog unloaded"}));

    diary.clear();
    open("second");
    first->raise_in_workspace();
    pause_for(50ms);
    EXPECT_EQ(diary, (QStringList{"second activated", "first activated"}));
    exit();
}

}  // namespace
}  // namespace tessmark::test
