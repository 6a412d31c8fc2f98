#include "widgets/side_by_side.h"

#include <algorithm>

#include <QStyle>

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

int height_at(QLayoutItem* part, int width, bool least) {
    if (!part->hasHeightForWidth()) {
        return least ? part->minimumSize().height() : part->sizeHint().height();
    }
    return least ? part->minimumHeightForWidth(width) : part->heightForWidth(width);
}

}  // namespace

/// Turns to stand its parts one above the other at each width too narrow for the row, also where
/// it is measured before it is laid out: a page behind others keeps its last size meanwhile, and
/// would otherwise count its parts the way they stood then.
class SideBySide::Parts : public QBoxLayout {
public:
    explicit Parts(QWidget* owner) : QBoxLayout(LeftToRight, owner) {}

    /// The width that the parts need side by side.
    int row_width() const {
        const QList<QLayoutItem*> parts = parts_of(*this);
        int width = spacing() * std::max<int>(0, parts.size() - 1);
        for (const QLayoutItem* part : parts) {
            width += part->minimumSize().width();
        }
        return width;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return height(width, false); }
    int minimumHeightForWidth(int width) const override { return height(width, true); }

    void setGeometry(const QRect& rect) override {
        if (const Direction direction = direction_at(rect.width());
            direction != this->direction()) {
            setDirection(direction);
        }
        QBoxLayout::setGeometry(rect);
    }

private:
    Direction direction_at(int width) const {
        return width >= row_width() ? LeftToRight : TopToBottom;
    }

    int height(int width, bool least) const {
        const bool row = direction_at(width) == LeftToRight;
        if (row == (direction() == LeftToRight) && QBoxLayout::hasHeightForWidth()) {
            return least ? QBoxLayout::minimumHeightForWidth(width)
                         : QBoxLayout::heightForWidth(width);
        }
        const QList<QLayoutItem*> parts = parts_of(*this);
        int height = row ? 0 : spacing() * std::max<int>(0, parts.size() - 1);
        for (QLayoutItem* part : parts) {
            if (row) {
                height = std::max(height, height_at(part, part->sizeHint().width(), least));
            } else {
                height += height_at(part, width, least);
            }
        }
        return height;
    }
};

SideBySide::SideBySide(const QString& name) : parts_(new Parts(this)) {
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
    // A layout without a spacing of its own takes that of the layout that holds it: the room
    // between the parts would spread the rows and columns of each part.
    if (part->spacing() < 0) {
        const auto* box = qobject_cast<const QBoxLayout*>(part);
        const bool across = box != nullptr && (box->direction() == QBoxLayout::LeftToRight ||
                                               box->direction() == QBoxLayout::RightToLeft);
        part->setSpacing(style()->pixelMetric(
            across ? QStyle::PM_LayoutHorizontalSpacing : QStyle::PM_LayoutVerticalSpacing, nullptr,
            this));
    }
    parts_->addLayout(part, stretch);
}

void SideBySide::set_spacing(int spacing) {
    parts_->setSpacing(spacing);
}

bool SideBySide::side_by_side_at(int width) const {
    return width >= parts_->row_width();
}

QSize SideBySide::minimumSizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* part : parts_of(*parts_)) {
        width = std::max(width, part->minimumSize().width());
        height = std::max(height, part->minimumSize().height());
    }
    return {width, height};
}

bool SideBySide::hasHeightForWidth() const {
    return true;
}

int SideBySide::heightForWidth(int width) const {
    return parts_->heightForWidth(width);
}

}  // namespace tessmark
