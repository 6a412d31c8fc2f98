#pragma once

#include "options/note_validator/ui/option_tab.h"

class QPushButton;

namespace tessmark {
class PageTabs;
}  // namespace tessmark

namespace tessmark::zr {

class GxpTab;
class InterfaceTab;
class KeyPanel;

/// The tabs and buttons of the option editor.
struct ValidatorOptionsForm {
    /// What the tabs ask of the window.
    struct Requests {
        std::function<void(QLineEdit*)> ask_low_width;
        std::function<void()> address_changed;
    };

    ValidatorOptionsForm(QWidget* window, const TabContext& context, const Requests& requests);

    /// Captions the tabs and the buttons below them. Each tab captions its own controls.
    void GetLanguageValOptions() const;
    /// Shows a validator that has just been read.
    void show_validator();
    void FormatDisplay();
    /// Brings the box of an entry to the front, and marks it.
    void point_out(const QString* entry) const;

    PageTabs* SSTab1;
    QLabel* lblPrg1;
    QPushButton* bttnSave;
    QPushButton* bttnOK;
    QPushButton* bttnCancel;

private:
    enum Page { kChannels, kGxp, kInterface, kUser, kMdb, kSio, kPageCount };

    const ValidatorOptions& options_;
    KeyPanel* keys_;
    GxpTab* gxp_;
    InterfaceTab* interface_;
    std::array<OptionTab*, kPageCount> pages_{};
};

}  // namespace tessmark::zr
