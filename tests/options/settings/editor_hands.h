#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTreeWidget>

#include "options/channeltree/editor_variant.h"
#include "services/texts.h"
#include "support/user.h"

/// What a user does in either of the two editor windows.
namespace tessmark::test {

inline QTreeWidgetItem* tree_root(const QWidget* window) {
    return find<QTreeWidget>(window, "tv1")->topLevelItem(0);
}

/// A channel of the tree in the words of its window: "Channel 2 (EUR 10) Pulses: 10 (Inhibited)".
inline QString channel_node(const zt::EditorVariant& variant, int channel, const QString& value,
                            int pulses, bool inhibited = false) {
    const QString node = QString("%1 (%2) %3: %4")
                             .arg(numbered(variant.channel, channel), value,
                                  GetString(variant.pulses.value_or(Text::Pulses)))
                             .arg(pulses);
    return inhibited ? node + ' ' + GetString(variant.inhibited) : node;
}

inline QStringList channel_nodes(const QWidget* window) {
    QStringList texts;
    for (int row = 0; row < tree_root(window)->childCount(); ++row) {
        texts << tree_root(window)->child(row)->text(0);
    }
    return texts;
}

/// Selects the node in that row below the root, and opens its menu.
inline QMenu* open_menu(const QWidget* window, int row) {
    click_item(tree_root(window)->child(row));
    click_item(tree_root(window)->child(row), 0, Qt::RightButton);
    return find<QMenu>(window, "mnuZTDataset");
}

/// Without a window manager, nobody else would give the focus back to the main window.
inline void close_menu(QMenu* menu) {
    QWidget* main_window = menu->parentWidget()->window();
    process_events();
    menu->close();
    main_window->activateWindow();
    ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == main_window; }));
}

inline void use_menu(const QWidget* window, int row, const QString& item) {
    QMenu* menu = open_menu(window, row);
    auto* action = find<QAction>(menu, item);
    if (!menu->isVisible() || !action->isEnabled()) {
        throw std::runtime_error("not offered: " + item.toStdString());
    }
    close_menu(menu);
    action->trigger();
}

inline void enter(const QWidget* window, const QString& box, const QString& text) {
    type(window, box, text);
    press(window, box, Qt::Key_Return);
}

inline void click_cell(const QWidget* window, const QString& list, int row, int column = 0) {
    click_item(find<QTreeWidget>(window, list)->topLevelItem(row), column);
}

inline bool is_checked(const QWidget* window, const QString& box) {
    return find<QAbstractButton>(window, box)->isChecked();
}

/// Whether the control would show if its tab did.
inline bool is_offered(const QWidget* window, const QString& name) {
    QWidget* control = find(window, name);
    reveal(control);
    return control->isVisible();
}

}  // namespace tessmark::test
