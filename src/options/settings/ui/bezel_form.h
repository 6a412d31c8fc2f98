#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedLayout>

#include "options/settings/bezel.h"

namespace tessmark::zt {

struct BezelForm {
    explicit BezelForm(QWidget* window);

    BezelLevels levels() const;
    void set_levels(const BezelLevels& levels) const;
    /// Makes the preview box and the numbers follow the bars.
    void UpdateColourDisplay() const;
    /// Covers the controls with the status, or takes it away.
    void show_status(bool shown) const { frames_->setCurrentIndex(shown ? 0 : 1); }

    std::array<QScrollBar*, std::tuple_size_v<BezelLevels>> sb1{};
    std::array<QLabel*, std::tuple_size_v<BezelLevels>> lblCol{};
    QFrame* picColour;
    QRadioButton* steady;
    QRadioButton* flash;
    QPushButton* bttnApply;
    QPushButton* bttnCancel;

private:
    QLayout* bars();

    QStackedLayout* frames_;
};

}  // namespace tessmark::zt
