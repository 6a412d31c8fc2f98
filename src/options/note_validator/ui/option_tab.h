#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "langlib/text.h"
#include "options/note_validator/option_link.h"
#include "options/note_validator/validator_options.h"
#include "widgets/event_handlers.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tessmark::zr {

/// What the tabs have of their window.
struct TabContext {
    OptionLink& link;
    ValidatorOptions& options;
    bool& OptionsChanged;
    /// Runs an event handler of the window.
    std::function<void(const QString& procedure, PortUse, const std::function<void()>&)> handle;
};

/// A page of the option editor. Its controls are bound to the entries, which every edit reaches at
/// once, so showing the options again loses nothing.
class OptionTab : public QWidget {
public:
    void show_options();
    /// Null when the entry is on another tab.
    QLineEdit* box_of(const QString* entry) const;

protected:
    using Handler = std::function<void()>;

    explicit OptionTab(TabContext context) : context_(std::move(context)) {}

    /// Shows what is not bound, and hides what the validator does not offer.
    virtual void show_details() = 0;

    /// A box for `entry`, about as wide as `digits`. After an edit, `check` may replace its text.
    QLineEdit* bound_box(const QString& name, int digits, QString& entry,
                         std::function<void(QLineEdit*)> check = {});
    QCheckBox* bound_check(const QString& name, Text caption, bool& entry);

    void on_edit(QLineEdit* box, Handler handler);
    /// For a button that changes an option.
    void on_change(QAbstractButton* button, Handler handler);
    void on_device_click(QAbstractButton* button, Handler handler);
    void handle(const QString& procedure, const Handler& handler) const;

    bool confirm(const QString& question) const { return prompts().answers_yes(question); }
    void mark_changed() const { context_.OptionsChanged = true; }

    OptionLink& link() const { return context_.link; }
    Prompts& prompts() const { return link().prompts(); }
    ValidatorOptions& options() const { return context_.options; }
    Entries& entries() const { return options().entries; }
    const Features& has() const { return options().has; }

private:
    TabContext context_;
    std::vector<std::pair<QLineEdit*, const QString*>> boxes_;
    std::vector<std::pair<QCheckBox*, const bool*>> checks_;
};

QGroupBox* frame(const QString& name, const QString& caption, QLayout* content);
/// Keeps the minus sign out of a box.
QLineEdit* unsigned_only(QLineEdit* box);
/// Colours a box and gives it the focus. The colour goes with the next edit.
void mark_invalid(QLineEdit* box);
/// Also unchecks a radio button, which `setChecked` does not.
void force_checked(QAbstractButton* button, bool checked);

/// Checks the radio button that stands for `chosen` among `values`, or none.
template <class Values, class Value>
void show_choice(const std::vector<QAbstractButton*>& buttons, const Values& values, Value chosen) {
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        force_checked(buttons[index], values.at(index) == chosen);
    }
}

/// A frame that says which validator this is.
class ValidatorFrame {
public:
    ValidatorFrame(const QString& name, const QString& version_name, const QString& serial_name);

    void show(const ValidatorOptions& options) const;
    QGroupBox* widget() const { return frame_; }

private:
    QLabel* version_;
    QLabel* serial_;
    QGroupBox* frame_;
};

}  // namespace tessmark::zr
