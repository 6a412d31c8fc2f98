#pragma once

#include <map>

#include <QGuiApplication>

#include "simulator/abilities/newer_options.h"
#include "support/program/host_test.h"

namespace tessmark::test {

/// The option editor beside a note validator.
class ZrEditorTest : public HostTest {
protected:
    static inline const QString kEditor = "frmValOptions";

    /// Bytes of the validator by their places: "record 17", "face 2.26", "settings 70",
    /// "eeprom 31.16" and "flags".
    using Contents = std::map<std::string, int>;

    void connect_to(Model model, const std::string& interface = "GXP", int version = 0) {
        start_with({.model = model, .firmware_version = version, .interface = interface});
    }

    /// Opens the editor and waits until it has read the validator.
    void open_editor() {
        trigger("mnuSetCurOptions");
        editor = window(kEditor);
        ASSERT_TRUE(eventually([this] { return find(editor, "bttnOK")->isEnabled(); }));
    }

    /// Presses OK and waits for the window to close.
    void apply() {
        click(editor, "bttnOK");
        ASSERT_TRUE(closes(kEditor));
        EXPECT_EQ(take_messages(),
                  is_older() ? QStringList() : QStringList{GetString(Text::ChangesComplete)});
    }

    void confirm_click(const QString& button) {
        prompts.answers = {Answer::Yes};
        click(editor, button);
    }

    void refuse(const Bytes& command) { answer(command, {0xF8}); }

    bool shows(const QString& control) {
        QWidget* widget = find(editor, control);
        reveal(widget);
        return widget->isVisible();
    }

    bool is_ready_again() {
        return open_window(kEditor) != nullptr && find(editor, "bttnOK")->isEnabled() &&
               QGuiApplication::overrideCursor() == nullptr && !device().host_has_port_open();
    }

    bool is_older() { return device().state().hardware.family == sim::Family::Older; }

    /// "Channel 2", as the channel lists name it.
    static QString channel(int number) { return numbered(Text::Channel, number); }
    /// A channel of the tree: "Channel 3    Value: GBP20     Pulses: 300".
    static QString channel_node(int number, const QString& value, int pulses) {
        return QString("%1    %2: %3     %4: %5")
            .arg(channel(number), GetString(Text::ColumnValue), value, GetString(Text::Pulses))
            .arg(pulses);
    }
    std::uint32_t record_address() { return is_older() ? 0x0FFB00 : 0x12000; }

    void set_record(int offset, const Bytes& bytes) {
        const std::uint32_t address = record_address() + offset;
        device().with([&](sim::Device& unit) { unit.state().memory.write(address, bytes); });
    }

    Contents contents() {
        const sim::State state = device().state();
        Contents all;
        const auto add = [&all](const std::string& prefix, const Bytes& bytes) {
            for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
                all[prefix + std::to_string(offset)] = bytes[offset];
            }
        };
        add("record ", state.read_memory(record_address(), 768));
        for (int face = 0; face < 12; ++face) {
            add("face " + std::to_string(face) + '.',
                state.read_memory(record_address() - 32 * (face + 1), 32));
        }
        for (std::size_t block = 0; block < state.eeprom.size(); ++block) {
            add("eeprom " + std::to_string(block) + '.', state.eeprom[block]);
        }
        if (is_older()) {
            add("settings ", state.read_memory(0x0FFE80, 128));
        } else {
            all["flags"] = device().with<sim::NewerOptions>([](auto& unit) { return unit.flags; });
        }
        return all;
    }

    /// What differs from `before`, which then becomes the present.
    Contents changes_since(Contents& before) {
        const Contents earlier = std::exchange(before, contents());
        Contents changed;
        std::set_difference(before.begin(), before.end(), earlier.begin(), earlier.end(),
                            std::inserter(changed, changed.end()));
        return changed;
    }

    QWidget* editor = nullptr;
};

}  // namespace tessmark::test
