#pragma once

#include <set>

#include <QPointer>
#include <QWidget>

#include "dice.h"

class QAbstractItemView;

namespace tessmark::test {

/// Clicks, types, switches and closes at random, but only what a person could reach.
class CarelessUser {
public:
    /// `favourites` are the commands that lead deepest with the device at hand.
    CarelessUser(QWidget& main_window, Dice& dice, QStringList favourites)
        : main_window_(main_window), dice_(dice), favourites_(std::move(favourites)) {}

    /// Returns when the handler that it set off has, which may be many acts later.
    void act();
    /// Tries to close the window in front. False when there is none.
    bool close_something();

    int acts() const { return acts_; }
    const std::set<QString>& windows_seen() const { return windows_seen_; }

private:
    QList<QWidget*> work_windows() const;
    void choose_command();
    void use_popup(QWidget& popup);
    void use_window(QWidget& window);
    void use(const QPointer<QWidget>& control);
    void use_list(QAbstractItemView& list);
    void type_into(const QPointer<QWidget>& box);

    QWidget& main_window_;
    Dice& dice_;
    QStringList favourites_;
    int acts_ = 0;
    std::set<QString> windows_seen_;
};

}  // namespace tessmark::test
