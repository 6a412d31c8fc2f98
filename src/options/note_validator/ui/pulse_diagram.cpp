#include "options/note_validator/ui/pulse_diagram.h"

#include <QPainter>

#include "options/note_validator/pulse_train.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

constexpr QColor kTrace(192, 0, 0);
constexpr QSize kSmallest(200, 56);

}  // namespace

PulseDiagram::PulseDiagram() {
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(kSmallest);
}

void PulseDiagram::DisplayPulse(std::uint8_t low, std::uint8_t high) {
    low_ = low;
    high_ = high;
    update();
}

void PulseDiagram::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect picture = contentsRect();
    painter.setClipRect(picture);
    painter.fillRect(picture, palette().base());
    painter.translate(picture.topLeft());
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    painter.setPen(QPen(legible(kTrace), kTwipsPerPixel));
    const std::vector<QPoint> corners = pulse_train(low_, high_, picture.size() * kTwipsPerPixel);
    painter.drawPoint(corners.front());
    painter.drawPolyline(corners.data(), static_cast<int>(corners.size()));
    painter.end();
    QFrame::paintEvent(event);
}

}  // namespace tessmark::zr
