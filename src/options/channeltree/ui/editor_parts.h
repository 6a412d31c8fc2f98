#pragma once

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "options/channeltree/channel_texts.h"
#include "widgets/controls.h"

/// What the forms of the two editor windows are built from.
namespace tessmark::zt {

/// "Validator", "Note", "Face" or "FaceInhibited".
QIcon editor_image(const QString& key);

/// The band across the top of a window, with a picture beside its title.
QWidget* banner(const QString& name, QLabel* title);
/// A label that wraps.
QLabel* instruction(const QString& name, Text text);
/// Tabs that all show at once, on pages with room for the lists. They ask for `room`, and give way
/// to a smaller screen.
PageTabs* editor_tabs(const QString& name, QSize room = {});
/// Adds a tab and gives the column of its page.
QVBoxLayout* add_page(QTabWidget* tabs, const QString& caption);

/// Replaces the rows of a list, and keeps its current cell.
void fill_list(QTreeWidget* list, const Rows& rows);
/// Keeps a list at least as wide as its columns, so that the controls beside it give way first.
void hold_columns(QTreeWidget* list);

}  // namespace tessmark::zt
