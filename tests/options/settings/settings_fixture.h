#pragma once

#include "editor_hands.h"
#include "simulator/abilities/option_update.h"
#include "support/program/host_test.h"

namespace tessmark::test {

/// The settings window in front of a simulated device.
class SettingsWindow : public HostTest {
protected:
    /// Opens the window and waits for the end of its read, successful or not.
    void open() {
        trigger("mnuSetCurOptions");
        editor = window("frmZTSettings");
        ASSERT_TRUE(becomes_idle());
    }

    void open_for(const sim::Options& options) {
        start_with(options);
        open();
        ASSERT_TRUE(is_ready());
    }

    /// The row of the details list that names the interface.
    static QString interface(const QString& code) {
        return GetString(Text::Interface) + '|' + code;
    }

    bool is_ready() const { return !find(editor, "frameStart")->isVisible(); }
    bool can_apply() const { return find(editor, "bttnUpdate")->isEnabled(); }

    void check_interface(const QString& code) const {
        auto* list = find<QTreeWidget>(editor, "lvIFList");
        list->setCurrentItem(list->findItems(code, Qt::MatchStartsWith).at(0));
        press(editor, "lvIFList", Qt::Key_Space);
    }

    /// Presses Apply and expects the device to take the update.
    void apply() {
        const int before = updates();
        click(editor, "bttnUpdate");
        ASSERT_TRUE(becomes_idle());
        ASSERT_TRUE(prompts.has_said(Text::ChangesComplete));
        ASSERT_TRUE(closes("frmZTSettings"));
        EXPECT_EQ(updates(), before + 1) << device().command("settings");
    }

    int updates() {
        return device().with<sim::OptionUpdate>([](auto& unit) { return unit.updates_applied(); });
    }
    Bytes block() {
        return device().with<sim::OptionUpdate>([](auto& unit) { return unit.interface_block(); });
    }
    Bytes image() {
        return device().with<sim::OptionUpdate>([](auto& unit) { return unit.option_image(); });
    }
    Bytes eeprom(int number, int offset, int count) {
        return sim::copy_of(sim::cut(device().state().eeprom[number], offset, count));
    }

    QWidget* editor = nullptr;
};

}  // namespace tessmark::test
