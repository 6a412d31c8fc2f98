/*
 * Picks one random act at a time and performs it with real mouse and key events or by triggering a
 * command. An open popup comes first, then a modal window, then the work windows, because a person
 * cannot reach past the one in front. Any act can run handlers that destroy the very widget being
 * used, so controls are held in a QPointer and checked again after each event. All chance comes
 * from the shared dice.
 */
#include "careless_user.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTest>

namespace tessmark::test {
namespace {

/// The commands that never touch a device, or that would end the walk.
const QStringList kLeftAlone{"mnuExit", "mnuFilesInternet", "mnuHelpContents", "mnuHelpSearch"};

template <class... Kinds>
bool is_one_of(const QWidget* control) {
    return (... || (qobject_cast<const Kinds*>(control) != nullptr));
}

// A header is an item view too, so it has to be excluded by name.
bool can_be_used(const QWidget* control) {
    return control->isVisible() && control->isEnabled() && !is_one_of<QHeaderView>(control) &&
           is_one_of<QAbstractButton, QLineEdit, QComboBox, QAbstractSpinBox, QSlider, QTabBar,
                     QAbstractItemView>(control);
}

// A work window sits inside a QMdiSubWindow, and it is this frame that must be closed or
// activated. A dialog is its own frame.
QWidget* frame_of(QWidget* window) {
    return window->isWindow() ? window : window->parentWidget();
}

}  // namespace

// The topmost window comes last, which `act` relies on.
QList<QWidget*> CarelessUser::work_windows() const {
    QList<QWidget*> windows;
    const auto* area = main_window_.findChild<QMdiArea*>();
    for (const QMdiSubWindow* frame : area->subWindowList(QMdiArea::StackingOrder)) {
        if (frame->isVisible() && frame->widget() != nullptr) {
            windows << frame->widget();
        }
    }
    return windows;
}

void CarelessUser::act() {
    // Counted first, because the act may open a box and not return until much later.
    ++acts_;
    const QList<QWidget*> windows = work_windows();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        use_popup(*popup);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        use_window(*modal);
    } else if (windows.isEmpty() || dice_.percent(2)) {
        // Also the only way on when no window is open. With windows open, this happens in 2 of 100
        // acts.
        choose_command();
    } else if (dice_.percent(5)) {
        auto* frame = qobject_cast<QMdiSubWindow*>(frame_of(dice_.pick(windows)));
        frame->mdiArea()->setActiveSubWindow(frame);
    } else {
        use_window(*windows.last());
    }
}

// True means only that a close was attempted. The window may refuse, so the caller repeats this
// until it returns false.
bool CarelessUser::close_something() {
    QWidget* front = QApplication::activePopupWidget();
    front = front != nullptr ? front : QApplication::activeModalWidget();
    const QList<QWidget*> windows = front != nullptr ? QList{front} : work_windows();
    if (!windows.isEmpty()) {
        frame_of(dice_.pick(windows))->close();
    }
    return !windows.isEmpty();
}

void CarelessUser::choose_command() {
    QList<QAction*> commands;
    for (QAction* action : main_window_.findChildren<QAction*>()) {
        const QString name = action->objectName();
        // The search goes through the whole tree, so actions that belong to the work windows have
        // to be dropped here.
        const bool of_main_window =
            action->parent() == &main_window_ || action->parent()->objectName().startsWith("mnu");
        if (of_main_window && !name.isEmpty() && action->isEnabled() &&
            !kLeftAlone.contains(name)) {
            commands << action;
        }
    }
    // An enabled favourite is taken half the time, otherwise any command from the list. A name
    // that is given twice among the favourites is drawn twice as often. Each name must exist in
    // the main window.
    auto* favourite = main_window_.findChild<QAction*>(dice_.pick(favourites_));
    (favourite->isEnabled() && dice_.percent(50) ? favourite : dice_.pick(commands))->trigger();
}

void CarelessUser::use_popup(QWidget& popup) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    if (menu == nullptr || menu->isEmpty() || dice_.percent(20)) {
        popup.close();
        return;
    }
    menu->setActiveAction(dice_.pick(menu->actions()));
    QTest::keyClick(menu, Qt::Key_Return);
}

void CarelessUser::use_window(QWidget& window) {
    // Noted before anything is used, since the window may be gone afterwards.
    windows_seen_.insert(window.objectName().isEmpty() ? window.metaObject()->className()
                                                       : window.objectName());
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // Buttons that close are rarely pressed, or no window would live to do its work.
    static const QRegularExpression kCloses("close|exit|cancel$",
                                            QRegularExpression::CaseInsensitiveOption);
    // Rolled once for the whole list. In the other nine of ten cases names with close or exit
    // anywhere, or cancel at the end, drop out: bttnClose goes, but a bttnCancelAll would stay.
    const bool may_close = dice_.percent(10);
    controls.removeIf([&](const QWidget* control) {
        return !can_be_used(control) || (!may_close && control->objectName().contains(kCloses));
    });
    if (dice_.percent(1)) {
        frame_of(&window)->close();
    } else if (!controls.isEmpty()) {
        use(dice_.pick(controls));
    }
}

void CarelessUser::use(const QPointer<QWidget>& control) {
    // Taking the focus can set off the handler of the field that loses it, which may disable or
    // destroy this control.
    control->setFocus();
    if (!control || !can_be_used(control)) {
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // Near the left edge, because a check box reacts only on its mark and label, not across
        // its whole width.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    } else if (auto* list = qobject_cast<QAbstractItemView*>(control)) {
        use_list(*list);
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(dice_.below(tabs->count())).center());
    } else if (is_one_of<QLineEdit>(control)) {
        type_into(control);
    } else {
        // Combo boxes, spin boxes and sliders get keys. The line edit inside a spin box is a
        // control of its own in the search, so text is typed there as well.
        QTest::keyClick(control,
                        dice_.pick({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_End}));
    }
}

void CarelessUser::use_list(QAbstractItemView& list) {
    const QPointer<QWidget> viewport = list.viewport();
    // Stays within the top 160 pixels, since a short list has no rows further down.
    const QPoint spot(dice_.below(viewport->width()),
                      dice_.below(std::min(viewport->height(), 160)));
    // 0 is a right click with a context menu, 1 a click followed by a double click, and 2 a single
    // click.
    const int kind = dice_.below(3);
    QTest::mouseClick(viewport, kind == 0 ? Qt::RightButton : Qt::LeftButton, {}, spot);
    if (viewport && kind == 0) {
        // The simulated right click does not bring up a context menu by itself, so the event is
        // sent separately.
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot, viewport->mapToGlobal(spot));
        QApplication::sendEvent(viewport, &event);
    } else if (viewport && kind == 1) {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, spot);
    }
}

void CarelessUser::type_into(const QPointer<QWidget>& box) {
    const QString text =
        dice_.pick<QString>({"", "0", "1", "7", "16", "FF", "255", "256", "-1", "0.4", "EUR",
                             "123456", "1e99", "99999999999", "x%1<b>"});
    // Selects the old text, which the leading backspace then deletes, so that even an empty choice
    // changes the field. Half the time Return or Tab follows and commits the entry.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : '\b' + text + dice_.pick<QString>({"", "", "\r", "\t"})) {
        // Each key may close the window or disable the box, so both are checked before the next.
        if (box && can_be_used(box)) {
            QTest::keyClick(box, character.toLatin1());
        }
    }
}

}  // namespace tessmark::test
