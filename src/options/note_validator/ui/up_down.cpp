#include "options/note_validator/ui/up_down.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "options/note_validator/entry_rules.h"
#include "widgets/controls.h"

namespace tessmark::zr {

UpDown::UpDown(const QString& name, QLineEdit* box, int step, int highest) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    const int height = box->sizeHint().height();
    for (const int change : {step, -step}) {
        auto* arrow = named<QToolButton>(name + (change > 0 ? "Up" : "Down"));
        arrow->setArrowType(change > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(height, (height + 1) / 2);
        column->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, box, [box, change, highest] {
            // A box may hold more than its arrows reach, which a step must not cut off.
            const double now = std::nearbyint(box_number(box->text()));
            const double next = std::clamp<double>(now + change, 0, std::max<double>(now, highest));
            // A step that leads nowhere is no edit: it would turn an empty box into 0.
            if (next != now) {
                enter_text(box, number_text(next));
            }
        });
    }
}

void enter_text(QLineEdit* box, const QString& text) {
    box->setText(text);
    Q_EMIT box->textEdited(text);
}

}  // namespace tessmark::zr
