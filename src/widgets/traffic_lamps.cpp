/*
 * Shows line traffic as two lamps that light up briefly. Led() lights one, starts the one-shot
 * timer that both share, and runs pending events so that the change is painted while the caller is
 * still busy. The timeout darkens both lamps.
 */
#include "widgets/traffic_lamps.h"

#include <QBoxLayout>
#include <QPainter>

#include "services/waits.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

constexpr QColor kDark(0, 0x80, 0);
constexpr QColor kLit(0, 0xFF, 0);
constexpr Milliseconds kFlash(80);

}  // namespace

Lamp::Lamp(const QColor& colour) : colour_(colour) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Lamp::set_colour(const QColor& colour) {
    colour_ = colour;
    update();
}

QSize Lamp::sizeHint() const {
    return {fontMetrics().height(), fontMetrics().height()};
}

void Lamp::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour_.darker());
    painter.setBrush(colour_);
    // Drawn one pixel inside the widget, which would otherwise clip the outline.
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

uc1::uc1() {
    setObjectName("uc1");
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    for (const Direction lamp : {kTx, kRx}) {
        Shape1.at(lamp) = named<Lamp>(element("Shape1", lamp), kDark);
        layout->addWidget(Shape1.at(lamp));
        layout->addWidget(new QLabel(lamp == kTx ? "Tx" : "Rx"));
    }
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        for (Lamp* lamp : Shape1) {
            lamp->set_colour(kDark);
        }
    });
}

void uc1::Led(Direction lamp) {
    Shape1.at(lamp)->set_colour(kLit);
    // A running timer is not restarted, so steady traffic blinks: with calls at 0, 50 and 100 ms,
    // the lamps darken at 80 and light again at 100.
    if (!Timer1.isActive()) {
        Timer1.start(kFlash);
    }
    process_events();
}

}  // namespace tessmark
