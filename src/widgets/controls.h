#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <QLabel>
#include <QSet>
#include <QString>
#include <QTabWidget>
#include <QTreeWidget>

class QAbstractButton;
class QBoxLayout;
class QKeyEvent;
class QLayout;
class QLineEdit;

/// Small makers that give every form the same manners.
namespace tessmark {

/// A new control whose object name is its name in the code. Its layout will own it.
template <class Control, class... Arguments>
Control* named(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// The name of one of several like controls: "txtVal(3)".
QString element(const QString& name, std::size_t index);

/// A label that never reads its text as markup, so it is safe for what a device or file says.
QLabel* plain_label(const QString& name, const QString& text = {});

/// An edit box about as wide as that many digits.
QLineEdit* short_box(const QString& name, int digits);
/// Gives a box the focus, with all its text selected.
void select_text(QLineEdit* box);

/// A control that asks for at least `size` without insisting on it: where there is less room it
/// gives way, down to its own minimum, and scrolls what it holds.
template <class Control>
class AskingFor : public Control {
public:
    void set_preferred_size(QSize size) {
        preferred_ = size;
        this->updateGeometry();
    }
    QSize sizeHint() const override { return Control::sizeHint().expandedTo(preferred_); }
    /// Layouts ask this in place of the size hint's height where the contents wrap.
    int heightForWidth(int width) const override {
        const int height = Control::heightForWidth(width);
        return height < 0 ? height : std::max(height, preferred_.height());
    }

private:
    QSize preferred_;
};

using ListView = AskingFor<QTreeWidget>;

/// A flat list with a heading for each column, in which one whole row is selected at a time.
ListView* list_view(const QString& name, const QStringList& headings);
/// Widens the columns of a list to its headings and rows.
void fit_columns(QTreeWidget* list);

/// A row of tabs whose pages come and go, and lock while the window works. A hidden page is also
/// disabled: the row would otherwise still step onto it with the arrow keys, Ctrl+Tab or the wheel,
/// and its accelerator would still open it. A page is enabled only while it is shown and unlocked.
class PageTabs : public QTabWidget {
public:
    /// Shows or hides the tab of a page. A hidden page is never current: the first shown page
    /// takes its place.
    void show_page(int index, bool shown);
    /// A locked page is shown but cannot be opened.
    void lock_page(int index, bool locked);
    /// Brings a page to the front for the window, as a click on its tab would: a hidden or locked
    /// page stays behind. Gives whether the page is now current.
    bool open_page(int index);
    bool open_page(QWidget* page);

private:
    /// Makes the first shown page but `except` current.
    void open_first_page(int except);
    void enable_page(int index);

    QSet<const QWidget*> locked_;
};

/// The row at the foot of a window: `leading` on the left, `trailing` on the right. Placed last
/// in a window's column, it stays in view while the rest of the window scrolls.
QBoxLayout* button_row(std::initializer_list<QWidget*> trailing,
                       std::initializer_list<QWidget*> leading = {});
/// Whether the layout was made by `button_row`.
bool is_button_row(const QLayout* layout);

void set_bold(QWidget* widget);

/// A signal colour for text and thin lines: as it is on a light palette, paler on a dark one.
QColor legible(const QColor& colour);
/// The widget's font, `factor` times as large.
QFont enlarged_font(const QWidget* widget, double factor);
/// Changes one colour of the widget's palette.
void set_colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

/// For a control that comes and goes, so that nothing moves under the pointer.
template <class Control>
Control* keep_place_when_hidden(Control* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    return control;
}

/// Either of the two Enter keys.
bool is_enter(const QKeyEvent& event);

/// Shows the hourglass for as long as it lives.
class [[nodiscard]] BusyPointer {
public:
    BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer();
};

/// Disables controls for as long as it lives, then enables those that were enabled before.
class [[nodiscard]] DisabledControls {
public:
    explicit DisabledControls(const QList<QWidget*>& controls);
    DisabledControls(const DisabledControls&) = delete;
    DisabledControls& operator=(const DisabledControls&) = delete;
    ~DisabledControls();

private:
    QList<QWidget*> disabled_;
};

}  // namespace tessmark
