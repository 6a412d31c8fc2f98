#pragma once

#include <functional>
#include <stdexcept>

#include <QWidget>

#include <gmock/gmock.h>

#include "services/waits.h"
#include "support/printers.h"

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

/// What a user does to real windows. Acting on a control that is missing, hidden or disabled ends
/// the test. A control on another tab is reached by switching to that tab first.
namespace tessmark::test {

using namespace std::chrono_literals;

template <class Control = QWidget>
Control* find(const QObject* window, const QString& name) {
    auto* control = dynamic_cast<Control*>(window->findChild<QObject*>(name));
    if (control == nullptr) {
        throw std::runtime_error("no such control: " + name.toStdString());
    }
    return control;
}

/// These return when the control's handler has: to act in the middle of one, use `when`.
void click(const QWidget* window, const QString& button);
void set_checked(const QWidget* window, const QString& button, bool checked);
/// Replaces the text of an edit box, key by key.
void type(const QWidget* window, const QString& box, const QString& text);
void press(const QWidget* window, const QString& control, Qt::Key key);
/// Picks the entry of a combo box that contains `entry`.
void choose(const QWidget* window, const QString& combo, const QString& entry);
void click_item(QTreeWidgetItem* item, int column = 0, Qt::MouseButton button = Qt::LeftButton);
void double_click_item(QTreeWidgetItem* item, int column = 0);
/// Brings the tabs that hold the control to the front.
void reveal(QWidget* control);
/// Tries, from each page that the row of tabs shows, each way a user turns it: the arrow keys, Home
/// and End on the row, Ctrl+Tab and Ctrl+Shift+Tab, the wheel and each tab's accelerator. Gives
/// those that opened a hidden page, as "Right from 2 to 3", and leaves the page that was current.
QStringList hidden_pages_reached(QTabWidget* tabs);

/// The text of a label, button, edit box, combo box or group box.
QString text_of(const QWidget* window, const QString& control);
/// The top-level rows of a list, with their cells joined by "|".
QStringList rows_of(const QWidget* window, const QString& list);

/// Lets events run until `condition` holds. False when it has not by the deadline.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, Milliseconds deadline = 60s);

/// Runs `action` once, from the event loop, as soon as `condition` holds: also while the test is
/// inside a click or a modal window. The test fails if it never ran by the end of the scope.
class [[nodiscard]] when : QObject {
public:
    when(std::function<bool()> condition, std::function<void()> action);
    ~when() override;

private:
    void timerEvent(QTimerEvent* event) override;

    std::function<bool()> condition_;
    std::function<void()> action_;
    bool done_ = false;
};

/// The open window of that name, modal or in the client area; null when there is none.
QWidget* open_window(const QString& name);

/// From this width of the screen on, every window fits its width: only a smaller screen may
/// scroll a window's contents, or a row of tabs, sideways.
inline constexpr int kFullScreenWidth = 1024;

/// The labels, buttons and tab rows shown in the window that have less room than their texts
/// need, each as "name: text". A text box scrolls its text, and its least size says nothing of it.
/// Of a list, the headings too narrow for their texts, as "list: heading", and the cells in view
/// whose texts it shortens, as "list: heading: text". A list that wraps its texts shortens none.
QStringList clipped_controls(const QWidget& window);

/// Saves a picture of the window, one for each of its tabs, into the folder that
/// TESSMARK_SCREENSHOTS names. Does nothing without that variable. Controls that are too small for
/// their texts are listed in a ".clipped" file beside the picture, and with TESSMARK_CLIPPING=fail
/// they fail the test.
void screenshot(QWidget* window, const QString& name);
/// The same for the window as it is shown, without turning its tabs.
void picture(QWidget* window, const QString& name);

}  // namespace tessmark::test
