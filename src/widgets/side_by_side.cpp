#include "widgets/side_by_side.h"

#include <algorithm>

namespace tessmark {
namespace {

/// The shown parts of the layout.
QList<QLayoutItem*> parts_of(const QLayout& layout) {
    QList<QLayoutItem*> parts;
    for (int index = 0; index < layout.count(); ++index) {
        if (QLayoutItem* item = layout.itemAt(index); !item->isEmpty()) {
            parts << item;
        }
    }
    return parts;
}

int height_at(QLayoutItem* part, int width) {
    return part->hasHeightForWidth() ? part->heightForWidth(width) : part->sizeHint().height();
}

}  // namespace

SideBySide::SideBySide(const QString& name)
    : parts_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    setObjectName(name);
    parts_->setContentsMargins({});
    // The layout would hold the widget at the width of the parts side by side.
    parts_->setSizeConstraint(QLayout::SetNoConstraint);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SideBySide::add(QWidget* part, int stretch) {
    parts_->addWidget(part, stretch);
}

void SideBySide::add(QLayout* part, int stretch) {
    parts_->addLayout(part, stretch);
}

void SideBySide::set_spacing(int spacing) {
    parts_->setSpacing(spacing);
}

int SideBySide::row_width() const {
    const QList<QLayoutItem*> parts = parts_of(*parts_);
    int width = parts_->spacing() * std::max<int>(0, parts.size() - 1);
    for (const QLayoutItem* part : parts) {
        width += part->minimumSize().width();
    }
    return width;
}

bool SideBySide::side_by_side_at(int width) const {
    return width >= row_width();
}

QSize SideBySide::minimumSizeHint() const {
    int width = 0;
    int height = 0;
    const QList<QLayoutItem*> parts = parts_of(*parts_);
    for (const QLayoutItem* part : parts) {
        width = std::max(width, part->minimumSize().width());
        height = std::max(height, part->minimumSize().height());
    }
    return {width, height};
}

bool SideBySide::hasHeightForWidth() const {
    return true;
}

int SideBySide::heightForWidth(int width) const {
    const bool row = side_by_side_at(width);
    if (row == (parts_->direction() == QBoxLayout::LeftToRight)) {
        return parts_->hasHeightForWidth() ? parts_->heightForWidth(width)
                                           : parts_->sizeHint().height();
    }
    // Until the next resize the layout stands the other way: measure the parts as they will be.
    const QList<QLayoutItem*> parts = parts_of(*parts_);
    int height = row ? 0 : parts_->spacing() * std::max<int>(0, parts.size() - 1);
    for (QLayoutItem* part : parts) {
        if (row) {
            height = std::max(height, height_at(part, part->sizeHint().width()));
        } else {
            height += height_at(part, width);
        }
    }
    return height;
}

void SideBySide::resizeEvent(QResizeEvent* event) {
    const auto direction =
        side_by_side_at(width()) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (parts_->direction() != direction) {
        parts_->setDirection(direction);
        updateGeometry();
    }
    QWidget::resizeEvent(event);
}

}  // namespace tessmark
