/*
 * Works the program's widgets as a user would, with simulated clicks and keys, and reads back what
 * they show. Functions that act on a control go through `reachable`, which brings its tab to the
 * front and throws if the control still cannot be used. Other functions measure the layout:
 * `clipped_controls` lists texts that lack room, and `save_picture` writes that list beside each
 * picture it takes. Pictures are taken only when the environment names a folder for them.
 */
#include "support/user.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "services/files.h"
#include "widgets/work_window.h"

namespace tessmark::test {
namespace {

// Reveals the control first, because a control on a tab page behind another one counts as not
// visible. Throwing stops the test here, before events go to a control that a user could not
// reach.
template <class Control>
Control* reachable(Control* control) {
    reveal(control);
    if (!control->isVisible() || !control->isEnabled()) {
        throw std::runtime_error("hidden or disabled: " + control->objectName().toStdString());
    }
    return control;
}

QPoint centre_of(QTreeWidgetItem* item, int column) {
    QTreeWidget* list = reachable(item->treeWidget());
    const QModelIndex index = list->indexFromItem(item, column);
    // Scrolling comes before measuring, because `visualRect` is relative to the viewport and
    // changes as the list scrolls.
    list->scrollTo(index);
    return list->visualRect(index).center();
}

/// Lists the clipped controls in a file beside the picture. With TESSMARK_CLIPPING=fail each of
/// them also fails the test.
void report_clipped_controls(const QWidget* window, const QString& path) {
    const bool fails = qEnvironmentVariable("TESSMARK_CLIPPING") == "fail";
    for (const QString& line : clipped_controls(*window)) {
        append_line(path + ".clipped", line);
        if (fails) {
            ADD_FAILURE() << "clipped in " << QFileInfo(path).fileName().toStdString() << ": "
                          << line.toStdString();
        }
    }
}

void save_picture(QWidget* window, const QString& path) {
    pause_for(50ms);
    report_clipped_controls(window, path);
    // A window inside an MDI area is grabbed through its frame, so that the picture includes the
    // title bar.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    (frame != nullptr ? frame : window)->grab().save(path + ".png");
}

/// The folder that TESSMARK_SCREENSHOTS names, made; empty without that variable.
QString picture_folder() {
    const QString folder = qEnvironmentVariable("TESSMARK_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
    }
    return folder;
}

/// What a view and its delegate fill in for a cell before they paint it, reached from outside.
struct ViewAccess : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};
// The using declarations make protected members nameable from outside. The resulting pointer still
// belongs to the Qt base class, so it can be called on an existing view or delegate, and neither
// struct is ever created.
struct DelegateAccess : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

/// The headings of a list that have less room than their texts need, each as "list: heading".
QStringList cut_headings(const QHeaderView& header) {
    QStringList cut;
    const auto* view = qobject_cast<const QAbstractItemView*>(header.parentWidget());
    if (view == nullptr || header.orientation() != Qt::Horizontal || header.isHidden()) {
        return cut;
    }
    for (int column = 0; column < header.count(); ++column) {
        const QString heading = header.model()->headerData(column, Qt::Horizontal).toString();
        // One pixel of lack is tolerated: a heading that wants 81 pixels and has 80 passes, one
        // that wants 82 is listed.
        if (!header.isSectionHidden(column) && !heading.isEmpty() &&
            header.sectionSizeHint(column) - header.sectionSize(column) > 1) {
            cut << view->objectName() + ": " + heading;
        }
    }
    return cut;
}

/// The cells of the rows in view whose texts the list shortens, each as "list: heading: text".
/// The width that a cell needs is what the style asks for its text, icon and check box, whatever
/// height the row was given.
QStringList elided_cells(const QTreeView& view) {
    QStringList cut;
    // With word wrap the text continues on another line, and with ElideNone no dots are put in, so
    // neither kind of list is measured.
    if (view.wordWrap() || view.textElideMode() == Qt::ElideNone) {
        return cut;
    }
    QStyleOptionViewItem base;
    (view.*(&ViewAccess::initViewItemOption))(&base);
    const int bottom = view.viewport()->height();
    // Starts at the row in the viewport's top left corner and goes down until a row begins below
    // the bottom edge, so a row that is partly in view counts. In an empty list `indexAt` gives an
    // invalid index and the loop does not run.
    for (QModelIndex row = view.indexAt({0, 0}).siblingAtColumn(0);
         row.isValid() && view.visualRect(row).top() < bottom; row = view.indexBelow(row)) {
        for (int column = 0; column < view.model()->columnCount(row.parent()); ++column) {
            const QModelIndex cell = row.siblingAtColumn(column);
            const QString text = cell.data().toString();
            const auto* delegate =
                qobject_cast<const QStyledItemDelegate*>(view.itemDelegateForIndex(cell));
            // Only a QStyledItemDelegate has the `initStyleOption` used below, so cells drawn by
            // another kind of delegate are skipped.
            if (view.isColumnHidden(column) || text.isEmpty() || delegate == nullptr) {
                continue;
            }
            // A fresh copy for each cell, so that the text, icon or check box of one cell does not
            // carry over to the next.
            QStyleOptionViewItem option = base;
            (delegate->*(&DelegateAccess::initStyleOption))(&option, cell);
            const int need =
                view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, &view).width();
            if (need - view.visualRect(cell).width() > 1) {
                cut << view.objectName() + ": " +
                           view.model()->headerData(column, Qt::Horizontal).toString() + ": " +
                           text;
            }
        }
    }
    return cut;
}

}  // namespace

// Tab bars, headers and tree views each have a measure of their own; other controls are compared
// with their minimum size hint. Only what is visible now is measured, so pages behind other tabs
// need a call of their own once they are in front.
QStringList clipped_controls(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            // Tabs that do not all fit are shortened or scrolled. A small screen may scroll whole
            // tabs.
            const bool may_scroll = tabs->usesScrollButtons() &&
                                    tabs->elideMode() == Qt::ElideNone &&
                                    window.screen()->availableGeometry().width() < kFullScreenWidth;
            if (tabs->width() < tabs->sizeHint().width() && !may_scroll) {
                QStringList captions;
                for (int index = 0; index < tabs->count(); ++index) {
                    captions << tabs->tabText(index);
                }
                // The bar inside a QTabWidget has a name that Qt gave it, so the entry is listed
                // under the parent's name.
                const QWidget* owner = tabs->parentWidget();
                clipped << (owner != nullptr ? owner : tabs)->objectName() + ": " +
                               captions.join(" | ");
            }
            continue;
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            clipped << cut_headings(*header);
            continue;
        }
        if (const auto* view = qobject_cast<const QTreeView*>(control)) {
            clipped << elided_cells(*view);
        }
        // A line edit scrolls its text, so a long text in a short box is no sign of a bad layout.
        const bool has_text = qobject_cast<const QLineEdit*>(control) == nullptr &&
                              !control->property("text").toString().isEmpty();
        // A button that needs 90 by 24 pixels and has 80 by 24 lacks 10 by 0 and is listed; either
        // direction is enough.
        const QSize lack = control->minimumSizeHint() - control->size();
        if (has_text && (lack.width() > 1 || lack.height() > 1)) {
            clipped << control->objectName() + ": " + control->property("text").toString();
        }
    }
    return clipped;
}

// Climbs from the control to the window and turns each tab widget on the way, so nested tabs are
// handled from the inside out. Hidden or disabled tabs are left alone, and the control then stays
// out of view, which `reachable` reports.
void reveal(QWidget* control) {
    for (QWidget* page = control; page->parentWidget() != nullptr; page = page->parentWidget()) {
        // QTabWidget keeps its pages in a stacked widget, so the tab widget is the page's
        // grandparent, not its parent.
        auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
        const int index = tabs == nullptr ? -1 : tabs->indexOf(page);
        if (index >= 0 && tabs->isTabVisible(index) && tabs->isTabEnabled(index)) {
            tabs->setCurrentIndex(index);
        }
    }
}

// Tries every gesture from every visible tab and lists those that end on a hidden one, as in
// "Right from 1 to 2". The tab that was in front at the start is restored at the end.
QStringList hidden_pages_reached(QTabWidget* tabs) {
    QTabBar* row = tabs->tabBar();
    const auto wheel = [row](QPoint step) {
        return [row, step] {
            // Worked out when the gesture runs, not when it is built, because the current tab is a
            // different one for each start.
            const QPointF at = row->tabRect(row->currentIndex()).center();
            QWheelEvent event(at, row->mapToGlobal(at), {}, step, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(row, &event);
        };
    };
    const auto key = [](QWidget* target, Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        return [=] { QTest::keyClick(target, pressed, modifiers); };
    };
    std::vector<std::pair<QString, std::function<void()>>> gestures{
        {"Left", key(row, Qt::Key_Left)},
        {"Right", key(row, Qt::Key_Right)},
        {"Home", key(row, Qt::Key_Home)},
        {"End", key(row, Qt::Key_End)},
        {"Ctrl+Tab", key(row, Qt::Key_Tab, Qt::ControlModifier)},
        {"Ctrl+Shift+Tab", key(row, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)},
        // From a control of the page, the tabs turn it by a way of their own.
        {"Ctrl+Tab in the page",
         [tabs] { QTest::keyClick(tabs->currentWidget(), Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+Shift+Tab in the page",
         [tabs] {
             QTest::keyClick(tabs->currentWidget(), Qt::Key_Backtab,
                             Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"wheel up", wheel({0, 120})},
        {"wheel down", wheel({0, -120})},
        {"wheel left", wheel({120, 0})},
        {"wheel right", wheel({-120, 0})},
    };
    // Hidden tabs are included, since the shortcut of a hidden tab could be what leads to it. A
    // caption such as "&Sensors" gives Alt+S.
    for (int index = 0; index < row->count(); ++index) {
        if (const QKeySequence mnemonic = QKeySequence::mnemonic(row->tabText(index));
            !mnemonic.isEmpty()) {
            gestures.emplace_back(mnemonic.toString(),
                                  [row, mnemonic] { QTest::keySequence(row, mnemonic); });
        }
    }

    QStringList reached;
    const int current = tabs->currentIndex();
    for (int from = 0; from < row->count(); ++from) {
        if (!row->isTabVisible(from)) {
            continue;
        }
        for (const auto& [name, gesture] : gestures) {
            // The gesture before may have turned the tabs or moved the focus, so both are set
            // again for each one.
            tabs->setCurrentIndex(from);
            row->setFocus();
            gesture();
            if (const int to = tabs->currentIndex(); !row->isTabVisible(to)) {
                reached << QString("%1 from %2 to %3").arg(name).arg(from).arg(to);
            }
        }
    }
    tabs->setCurrentIndex(current);
    return reached;
}

void click(const QWidget* window, const QString& button) {
    auto* target = reachable(find<QAbstractButton>(window, button));
    // Near the left edge, where a check box takes clicks however wide its layout makes it.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
}

void set_checked(const QWidget* window, const QString& button, bool checked) {
    // A button that is already in the wanted state gets no click, so its handlers do not run.
    if (find<QAbstractButton>(window, button)->isChecked() != checked) {
        click(window, button);
    }
}

void type(const QWidget* window, const QString& box, const QString& text) {
    QWidget* target = reachable(find(window, box));
    target->setFocus();
    // Selects the old text, so that the first key typed replaces it. An empty text types no key,
    // hence the Delete below.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(target, Qt::Key_Delete);
    }
    QTest::keyClicks(target, text);
}

void press(const QWidget* window, const QString& control, Qt::Key key) {
    QTest::keyClick(reachable(find(window, control)), key);
}

void choose(const QWidget* window, const QString& combo, const QString& entry) {
    auto* target = reachable(find<QComboBox>(window, combo));
    // An exact match wins over a partial one: "10" picks the entry "10" even if "100" stands
    // before it. Otherwise the first entry that contains the text is taken, whatever its case.
    const int exact = target->findText(entry);
    const int index = exact >= 0 ? exact : target->findText(entry, Qt::MatchContains);
    if (index < 0) {
        throw std::runtime_error("no such entry: " + entry.toStdString());
    }
    target->setCurrentIndex(index);
    // Qt emits these signals only for a user's choice, not for `setCurrentIndex`, so they are sent
    // by hand. They come after the index is set, so that slots read the new entry.
    Q_EMIT target->activated(index);
    Q_EMIT target->textActivated(target->itemText(index));
}

void click_item(QTreeWidgetItem* item, int column, Qt::MouseButton button) {
    // The viewport, not the list, receives the mouse events of items, and `centre_of` gives its
    // point in the viewport's coordinates.
    QTest::mouseClick(item->treeWidget()->viewport(), button, {}, centre_of(item, column));
}

void double_click_item(QTreeWidgetItem* item, int column) {
    // The viewport and the point are fetched before the first click, so the item is not touched
    // again even if a handler of that click rebuilds the list.
    QWidget* viewport = item->treeWidget()->viewport();
    const QPoint centre = centre_of(item, column);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
}

QString text_of(const QWidget* window, const QString& control) {
    const QObject* target = find<QObject>(window, control);
    // The first property that the control has decides, even when its value is empty. A combo box
    // answers by "currentText", a group box by "title".
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        if (const QVariant value = target->property(property); value.isValid()) {
            return value.toString();
        }
    }
    throw std::runtime_error("has no text: " + control.toStdString());
}

// Reads top-level rows only, not their children. Empty cells keep their place: "a", "" and "b"
// become "a||b".
QStringList rows_of(const QWidget* window, const QString& list) {
    const auto* target = find<QTreeWidget>(window, list);
    QStringList rows;
    for (int row = 0; row < target->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < target->columnCount(); ++column) {
            cells << target->topLevelItem(row)->text(column);
        }
        rows << cells.join('|');
    }
    return rows;
}

bool eventually(const std::function<bool()>& condition, Milliseconds deadline) {
    return wait_until(condition, deadline);
}

// The condition is polled by a timer, so it is only looked at while an event loop runs, which
// includes that of an open modal dialog. The object must live until the moment has come.
when::when(std::function<bool()> condition, std::function<void()> action)
    : condition_(std::move(condition)), action_(std::move(action)) {
    startTimer(2ms);
}

when::~when() {
    EXPECT_TRUE(done_) << "the moment that the test waited for never came";
}

void when::timerEvent(QTimerEvent* event) {
    if (condition_()) {
        // The timer is stopped and `done_` set before the action, because the action may run an
        // event loop itself, in which the timer would fire again and repeat it.
        killTimer(event->timerId());
        done_ = true;
        action_();
    }
}

// Returns the first visible widget of that name, or null. A work window that reports itself
// unloaded is passed over, even if it is still visible.
QWidget* open_window(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* work_window = dynamic_cast<WorkWindow*>(widget);
        if (widget->objectName() == name && widget->isVisible() &&
            (work_window == nullptr || !work_window->unloaded())) {
            return widget;
        }
    }
    return nullptr;
}

void picture(QWidget* window, const QString& name) {
    if (const QString folder = picture_folder(); !folder.isEmpty()) {
        save_picture(window, folder + '/' + name);
    }
}

void screenshot(QWidget* window, const QString& name) {
    const QString folder = picture_folder();
    if (folder.isEmpty()) {
        return;
    }
    save_picture(window, folder + '/' + name);
    // The first picture already shows the current tabs, so only the other visible ones follow, as
    // in "options-tabs-2" for index 2. A tab widget on a page that is not in front is skipped.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int index = 0; index < tabs->count() && tabs->isVisible(); ++index) {
            if (index != current && tabs->isTabVisible(index)) {
                tabs->setCurrentIndex(index);
                save_picture(
                    window,
                    QString("%1/%2-%3-%4").arg(folder, name, tabs->objectName()).arg(index));
            }
        }
        // Puts the tab back, so that the test goes on, and the next tab widget is pictured, from
        // the state the window had.
        tabs->setCurrentIndex(current);
    }
}

}  // namespace tessmark::test
