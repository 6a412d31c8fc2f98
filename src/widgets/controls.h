#pragma once

#include <initializer_list>
#include <utility>

#include <QLabel>
#include <QString>

class QAbstractButton;
class QBoxLayout;
class QTreeWidget;

/// Small makers that give every form the same manners.
namespace tessmark {

/// A new control whose object name is its name in the code. Its layout will own it.
template <class Control, class... Arguments>
Control* named(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// A label that never reads its text as markup, so it is safe for what a device or file says.
QLabel* plain_label(const QString& name, const QString& text = {});

/// A flat list with a heading for each column, in which one whole row is selected at a time.
QTreeWidget* list_view(const QString& name, const QStringList& headings);
/// Widens the columns of a list to its headings and rows.
void fit_columns(QTreeWidget* list);

/// The row at the foot of a window: `leading` on the left, `trailing` on the right.
QBoxLayout* button_row(std::initializer_list<QWidget*> trailing,
                       std::initializer_list<QWidget*> leading = {});

void set_bold(QWidget* widget);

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
