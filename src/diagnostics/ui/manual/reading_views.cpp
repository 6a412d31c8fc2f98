/*
 * Paints sensor readings in three ways: a step curve, a bar against a threshold and a line on a
 * scale. Each widget stores what it is given and calls update(), and paintEvent later draws from
 * that stored state. The painters share draw_ground, which draws the background and returns the
 * box to draw in, and level_of, which turns a reading into a height within that box.
 */
#include "diagnostics/ui/manual/reading_views.h"

#include <algorithm>

#include <QPainter>

#include "diagnostics/manual/lens_response.h"
#include "diagnostics/manual/live_readings.h"
#include "diagnostics/ui/verdict_marks.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

constexpr qreal kCornerRadius = 4;
constexpr QColor kDarkGreen(0, 128, 0);
constexpr QColor kBrightGreen(0, 255, 0);
constexpr QColor kLightGreen(128, 255, 128);
constexpr QColor kScopeGreen(0, 64, 0);
// Limits the bar but not the number shown: a reading of 240 draws the bar at 220 and the text 240.
constexpr int kHighestFlapBar = 220;
constexpr int kScaleStep = 32;

// Screen y grows downwards, so the height is taken off the bottom. In a box with bottom 110 and
// height 100, reading 0 gives 110, 51 gives 90 and 255 gives 10.
qreal level_of(const QRectF& box, int reading) {
    return box.bottom() - box.height() * reading / UINT8_MAX;
}

QLineF line_at(const QRectF& box, int reading) {
    const qreal y = level_of(box, reading);
    return {box.left(), y, box.right(), y};
}

/// Draws the ground of a picture and returns the area inside its border.
QRectF draw_ground(QPainter& painter, const QRectF& area, const QColor& fill,
                   const QColor& border) {
    // The half-pixel inset keeps the whole border inside the widget. For a width of 100 the
    // border's centre runs from 0.5 to 99.5, and the returned box from 1 to 99.
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    // This hint, the pen and the brush stay set on the painter, so callers choose their own pen
    // and brush afterwards.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    return box.adjusted(0.5, 0.5, -0.5, -0.5);
}

}  // namespace

SensorPlot::SensorPlot(const QString& sensor_name) : name_(sensor_name) {
    setAccessibleName(name_);
    // Across, a layout keeps at least the width of sizeHint; down, it may shrink the plot towards
    // minimumSizeHint.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

void SensorPlot::clear() {
    readings_.clear();
    finish(Verdict::NotTested);
}

// The flag is set after clear(), which ends in finish() and would reset it. The repaint requested
// there happens later and so sees the new value.
void SensorPlot::start() {
    clear();
    testing_ = true;
}

void SensorPlot::add_reading(std::uint8_t reading) {
    readings_.push_back(reading);
    update();
}

void SensorPlot::finish(Verdict verdict) {
    verdict_ = verdict;
    testing_ = false;
    update();
}

QSize SensorPlot::sizeHint() const {
    // Room for the whole name beside the lamp, which in some languages is longer than the plot.
    const int line = fontMetrics().height();
    // With a line of 16 and a name 180 wide, the second width is 24 + 180 + 8 = 212, which wins
    // over 192. The 24 is the same 1.5 lines that paintEvent keeps for the lamp.
    return {std::max(line * 12, line * 3 / 2 + fontMetrics().horizontalAdvance(name_) + line / 2),
            line * 9 / 2};
}

QSize SensorPlot::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 7, line * 3};
}

void SensorPlot::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const qreal line = fontMetrics().height();
    const QRectF area = QRectF(rect()).adjusted(line * 1.5, line + 1, 0, 0);
    // Where the window has given way, the name ends in an ellipsis rather than mid-letter.
    painter.drawText(QRectF(area.left(), 0, area.width(), line), Qt::AlignVCenter,
                     fontMetrics().elidedText(name_, Qt::ElideRight, int(area.width())));

    // The lamp is 1.1 lines high, so going up 0.55 from the plot's centre puts it level with the
    // middle.
    const QRectF lamp(1, area.center().y() - line * 0.55, line * 1.1, line * 1.1);
    const bool failed = verdict_ == Verdict::Fail;
    // A passed sensor and an untested one share the dark lamp; the sign drawn next tells them
    // apart.
    draw_lamp(painter, lamp, failed ? kFailColour : testing_ ? kBrightGreen : kDarkGreen);
    if (verdict_ != Verdict::NotTested) {
        draw_sign(painter, lamp, verdict_);
    }

    const QColor text = palette().color(QPalette::Text);
    const QRectF box = draw_ground(painter, area, palette().color(QPalette::Base),
                                   failed ? kFailColour : faint(text, 0.3F));
    painter.setPen({faint(text, 0.25F), 1, Qt::DotLine});
    for (const int limit : {kLowestHalfReading, kLowestFullReading}) {
        painter.drawLine(line_at(box, limit));
    }
    draw_curve(painter, box);
}

void SensorPlot::draw_curve(QPainter& painter, const QRectF& box) const {
    if (readings_.empty()) {
        return;
    }
    // Each reading adds two points at the same height, the start and end of its step, which makes
    // the curve a staircase. After kPlotSteps readings x has reached the right edge, and further
    // ones would go beyond it.
    QPolygonF curve;
    qreal x = box.left();
    for (const std::uint8_t reading : readings_) {
        curve << QPointF(x, level_of(box, reading));
        x += box.width() / kPlotSteps;
        curve << QPointF(x, level_of(box, reading));
    }
    const QColor ink = legible(verdict_ == Verdict::Fail ? kFailColour : kDarkGreen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faint(ink, 0.14F));
    // The bottom corners are added to a copy, which closes the shaded area while the outline drawn
    // below stays open.
    painter.drawPolygon(QPolygonF(curve) << QPointF(x, box.bottom()) << box.bottomLeft());
    painter.setPen({ink, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin});
    painter.drawPolyline(curve);
}

void LevelView::show_reading(std::optional<std::uint8_t> reading) {
    reading_ = reading;
    update();
}

bool FlapLevel::reaches_threshold() const {
    // No reading counts as 0, and a reading equal to the threshold reaches it.
    return reading().value_or(0) >= kFlapThreshold;
}

QSize FlapLevel::sizeHint() const {
    return QSize(19, 10) * fontMetrics().height();
}

void FlapLevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor ground = reaches_threshold() ? kLightGreen : kUnlitColour;
    const QRectF box = draw_ground(painter, rect(), ground, ground.darker(140));
    // The ground is light on every palette.
    const QColor ink(Qt::black);
    const qreal line = fontMetrics().height();
    const QLineF threshold = line_at(box, kFlapThreshold);
    painter.setPen({ink, 1});
    painter.drawLine(threshold);
    painter.drawText(threshold.p1() + QPointF(line / 2, -line / 4),
                     QString::number(kFlapThreshold));
    // Without a reading, the picture ends with the ground and the threshold.
    if (!reading()) {
        return;
    }
    const qreal quarter = box.width() / 4;
    const QRectF middle = box.adjusted(quarter, 0, -quarter, 0);
    const QLineF bar = line_at(middle, std::min<int>(*reading(), kHighestFlapBar));
    // The rectangle spans from the bar's left end to the bottom right corner of the middle half,
    // so the shade lies under the bar.
    painter.fillRect(QRectF(bar.p1(), middle.bottomRight()), faint(ink, 0.12F));
    painter.setPen({ink, 4, Qt::SolidLine, Qt::RoundCap});
    painter.drawLine(bar);

    // Set after the threshold's label is drawn, so that only the reading is enlarged.
    painter.setFont(enlarged_font(this, 1.6));
    painter.drawText(box.adjusted(0, line / 3, -line / 2, 0), Qt::AlignRight | Qt::AlignTop,
                     QString::number(*reading()));
    if (reaches_threshold()) {
        draw_verdict(painter, {line / 2, line / 2, line * 1.5, line * 1.5}, Verdict::Pass);
    }
}

QSize SensorLevel::sizeHint() const {
    return QSize(4, 16) * fontMetrics().height();
}

void SensorLevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRectF box = draw_ground(painter, rect(), kScopeGreen, kScopeGreen.darker());
    painter.setPen({faint(Qt::white, 0.2F), 1});
    // Draws lines at 32, 64 and so on up to 224; the next step, 256, is off the scale.
    for (int mark = kScaleStep; mark < UINT8_MAX; mark += kScaleStep) {
        painter.drawLine(line_at(box, mark));
    }
    if (reading()) {
        const QLineF level = line_at(box, *reading());
        painter.fillRect(QRectF(level.p1(), box.bottomRight()), faint(Qt::yellow, 0.15F));
        painter.setPen({Qt::yellow, 2});
        painter.drawLine(level);
    }
}

}  // namespace tessmark::diagnostics
