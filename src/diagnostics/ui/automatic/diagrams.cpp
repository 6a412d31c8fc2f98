/*
 * Paints one of two schematic drawings and sets a verdict lamp on it for each element it was
 * given. The table kPlaces ties an element to its drawing, box and label; show_lamps keeps what
 * the table assigns to this drawing, and paintEvent walks the same table to draw it. Geometry is
 * in canvas units, which paintEvent maps to the widget with one centred, uniform scale, so the
 * helpers it calls afterwards need no pixel sizes. Housings and panels are painted first, because
 * the lamps and their labels lie on top of them.
 */
#include "diagnostics/ui/automatic/diagrams.h"

#include <QPainter>

#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

using Subject = Diagram::Subject;

// All places are in the units of the canvases, which are pixels where a line of text is 15 high.
constexpr qreal kLineHeight = 15;
constexpr QSizeF kNotePathCanvas(380, 420);
constexpr QSizeF kStackerCanvas(380, 96);
constexpr int kLetterSize = 12;
constexpr qreal kLamp = 24;
constexpr qreal kMiddle = 150;
// Top edges of the two housings. Each needs 20 units free above it for its title: the lower title
// starts at 262, just below the Start label, which ends at 252.
constexpr qreal kTopLens = 146;
constexpr qreal kBottomLens = 282;
constexpr qreal kHousingHeight = 46;
// From the middle to the centre of either lens, so the two lenses of a housing are twice this
// apart.
constexpr qreal kLensSpacing = 58;

constexpr QColor kHousingTint(120, 130, 255);
constexpr QColor kLensColour(255, 255, 192);

// Takes the centre of the lamp, not its corner: (88, 86) gives the box from (76, 74) to (100, 98).
constexpr QRectF lamp_at(qreal x, qreal y) {
    return {x - kLamp / 2, y - kLamp / 2, kLamp, kLamp};
}

/// `place` counts the four lamps of a housing from the left.
constexpr QRectF lens_lamp(qreal housing_top, int place) {
    // Places 0 and 1 flank the left lens at 92, places 2 and 3 the right one at 208. With 34 to
    // either side the lamps are centred at 58, 126, 174 and 242, which leaves 6 units between a
    // lamp and the glass of radius 16.
    const qreal lens = kMiddle + (place < 2 ? -kLensSpacing : kLensSpacing);
    return lamp_at(lens + (place % 2 == 0 ? -34 : 34), housing_top + kHousingHeight / 2);
}

enum class Side { Above, Below, Right };

// One row of the table. Without a label the element is drawn as a bare lamp, as the lamps beside
// the lenses are.
struct Place {
    Element element;
    Subject subject;
    QRectF box;
    std::optional<Text> label = {};
    Side side = Side::Below;
};

// The count must match the rows: with more rows than 20 this does not compile, and with fewer the
// array is filled up with default entries that paintEvent would treat as real places. Rows are
// painted in this order.
constexpr std::array<Place, 20> kPlaces{{
    {Element::Flap, Subject::NotePath, {60, 40, 180, 20}, Text::DiagramFlap, Side::Above},
    {Element::Rear, Subject::NotePath, lamp_at(88, 86), Text::DiagramRear},
    {Element::RearOne, Subject::NotePath, lamp_at(212, 86), Text::DiagramRearOne},
    {Element::ForwardSlots, Subject::NotePath, lamp_at(326, 106)},
    {Element::ReverseSlots, Subject::NotePath, lamp_at(326, 140)},
    {Element::X2Ultraviolet, Subject::NotePath, lens_lamp(kTopLens, 0)},
    {Element::X2Infrared, Subject::NotePath, lens_lamp(kTopLens, 1)},
    {Element::X1Red, Subject::NotePath, lens_lamp(kTopLens, 2)},
    {Element::X1Infrared, Subject::NotePath, lens_lamp(kTopLens, 3)},
    {Element::Start, Subject::NotePath, lamp_at(kMiddle, 220), Text::DiagramStart},
    {Element::X3Infrared, Subject::NotePath, lens_lamp(kBottomLens, 0)},
    {Element::X3Red, Subject::NotePath, lens_lamp(kBottomLens, 1)},
    {Element::X4Ultraviolet, Subject::NotePath, lens_lamp(kBottomLens, 2)},
    {Element::X4Infrared, Subject::NotePath, lens_lamp(kBottomLens, 3)},
    {Element::FrontLeft, Subject::NotePath, lamp_at(76, 362), Text::DiagramFrontLeft},
    {Element::FrontRight, Subject::NotePath, lamp_at(224, 362), Text::DiagramFrontRight},
    {Element::StackerForward, Subject::Stacker, lamp_at(40, 32), Text::DiagramForwardDrive,
     Side::Right},
    {Element::StackerReverse, Subject::Stacker, lamp_at(40, 64), Text::DiagramReverseDrive,
     Side::Right},
    {Element::StackerHome, Subject::Stacker, lamp_at(222, 32), Text::DiagramHome, Side::Right},
    {Element::StackerUp, Subject::Stacker, lamp_at(222, 64), Text::DiagramUp, Side::Right},
}};

// The box follows from the lamp alone. Rear, whose lamp ends at 98, gets a label from y 100,
// centred on x 88; StackerForward, whose lamp ends at x 52, gets one from x 60, level with its
// middle.
QRectF label_box(const Place& place) {
    constexpr QSizeF kSize(116, 18);
    const QRectF& lamp = place.box;
    if (place.side == Side::Right) {
        return {{lamp.right() + 8, lamp.center().y() - kSize.height() / 2}, kSize};
    }
    const qreal top =
        place.side == Side::Above ? lamp.top() - kSize.height() - 2 : lamp.bottom() + 2;
    return {{lamp.center().x() - kSize.width() / 2, top}, kSize};
}

/// An arrow head that points up, or down for a negative `size`.
void draw_chevron(QPainter& painter, QPointF centre, qreal size) {
    // Draws with the pen that the caller has set. Since y grows downwards, size 9 puts the tip 4.5
    // above the centre and the wings 4.5 below; a negative size swaps them, and the swap of left
    // and right does not show.
    painter.drawPolyline(
        QPolygonF({centre + QPointF(-size, size / 2), centre - QPointF(0, size / 2),
                   centre + QPointF(size, size / 2)}));
}

void draw_element(QPainter& painter, const QRectF& box, Verdict verdict) {
    if (verdict == Verdict::Fail) {
        // A radius of half the height makes the halo of a round lamp a circle of 32 and gives that
        // of the wide flap rounded ends. It is painted before the mark, which would otherwise be
        // covered.
        const QRectF halo = box.adjusted(-4, -4, 4, 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faint(kFailColour, 0.25F));
        painter.drawRoundedRect(halo, halo.height() / 2, halo.height() / 2);
    }
    draw_verdict(painter, box, verdict);
}

}  // namespace

// Elements of the other drawing are dropped, so a caller can hand the same full set to both
// diagrams. An empty set takes the drawing away and leaves the bare frame.
void Diagram::show_lamps(const Lamps& lamps) {
    lamps_.clear();
    for (const Place& place : kPlaces) {
        if (place.subject == subject_ && lamps.contains(place.element)) {
            lamps_[place.element] = lamps.at(place.element);
        }
    }
    update();
}

QSizeF Diagram::canvas() const {
    return subject_ == Subject::NotePath ? kNotePathCanvas : kStackerCanvas;
}

QSize Diagram::sizeHint() const {
    // Scales the canvas so that 15 units match the height of the widget's font: with a font 20
    // high, the note path asks for 507 by 560.
    return (canvas() * fontMetrics().height() / kLineHeight).toSize();
}

void Diagram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(faint(palette().color(QPalette::Text), 0.3F));
    painter.setBrush(palette().base());
    // The inset of half a pixel centres the outline on the pixels at the rim, so that it is sharp
    // and not cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (lamps_.empty()) {
        return;
    }
    // The smaller ratio keeps the proportions and fits the whole canvas: at 760 by 420 the note
    // path is drawn at scale 1, with empty space at both sides.
    const qreal scale = std::min(width() / canvas().width(), height() / canvas().height());
    // The order matters: the origin goes to the centre of the widget, then the scale is set, and
    // the last shift, by half a canvas, is already in canvas units.
    painter.translate(QRectF(rect()).center());
    painter.scale(scale, scale);
    painter.translate(-canvas().width() / 2, -canvas().height() / 2);

    if (subject_ == Subject::NotePath) {
        draw_note_path(painter);
    } else {
        draw_stacker(painter);
    }
    // The subject needs no check here, since show_lamps has kept only the elements of this
    // drawing.
    for (const Place& place : kPlaces) {
        if (!lamps_.contains(place.element)) {
            continue;
        }
        draw_element(painter, place.box, lamps_.at(place.element));
        if (place.label) {
            draw_label(painter, label_box(place),
                       place.side == Side::Right ? Qt::AlignLeft : Qt::AlignHCenter,
                       GetString(*place.label));
        }
    }
}

void Diagram::draw_note_path(QPainter& painter) const {
    const QColor text = palette().color(QPalette::Text);
    const QPen arrows(faint(text, 0.3F), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    draw_panel(painter, {14, 12, 2 * (kMiddle - 14), 396}, 16, faint(text, 0.25F));
    // Notes enter at the bottom.
    painter.setPen(arrows);
    for (const qreal y : {366, 378, 390}) {
        draw_chevron(painter, {kMiddle, y}, 9);
    }
    // One element stands for its group: without a lamp for ForwardSlots the slots panel is left
    // out, and without one for X1Infrared both lens housings are.
    if (lamps_.contains(Element::ForwardSlots)) {
        draw_panel(painter, {296, 62, 72, 102}, 10, faint(text, 0.25F));
        draw_label(painter, {299, 68, 66, 18}, Qt::AlignHCenter, GetString(Text::DiagramSlots));
        // draw_panel and draw_label have each set a pen of their own, so the one for the arrows
        // must be set again.
        painter.setPen(arrows);
        draw_chevron(painter, {352, 106}, 6);
        draw_chevron(painter, {352, 140}, -6);
    }
    if (lamps_.contains(Element::X1Infrared)) {
        draw_lens_housing(painter, kTopLens, GetString(Text::DiagramTopLens), {"X2", "X1"});
        draw_lens_housing(painter, kBottomLens, GetString(Text::DiagramBottomLens), {"X3", "X4"});
    }
}

void Diagram::draw_lens_housing(QPainter& painter, qreal top, const QString& title,
                                const QStringList& lenses) const {
    constexpr qreal kRadius = 16;
    const QRectF housing(kMiddle - 116, top, 232, kHousingHeight);
    draw_panel(painter, housing, 10, kHousingTint);
    draw_label(painter, {housing.left(), top - 20, housing.width(), 18}, Qt::AlignHCenter, title);
    // Starts at the left lens, at x 92, and each turn moves 116 to the right; the housing has room
    // for two.
    QPointF centre = housing.center() - QPointF(kLensSpacing, 0);
    for (const QString& lens : lenses) {
        const QRectF glass(centre - QPointF(kRadius, kRadius), QSizeF(2 * kRadius, 2 * kRadius));
        draw_lamp(painter, glass, kLensColour);
        painter.setPen(Qt::black);
        painter.drawText(glass, Qt::AlignCenter, lens);
        centre.rx() += 2 * kLensSpacing;
    }
}

void Diagram::draw_stacker(QPainter& painter) const {
    // The panels span 14 to 186 and 196 to 368, so the lamps at x 40 and 222 both stand 26 from
    // the left edge of their panel.
    for (const qreal left : {14, 196}) {
        draw_panel(painter, {left, 10, 172, 76}, 10, faint(palette().color(QPalette::Text), 0.25F));
    }
}

void Diagram::draw_panel(QPainter& painter, const QRectF& box, qreal radius,
                         const QColor& tint) const {
    painter.setPen(tint);
    // The fill is tied to the strength of the outline: an opaque tint asks for 0.22, one with an
    // alpha of 0.25 for 0.055.
    painter.setBrush(faint(tint, tint.alphaF() * 0.22F));
    painter.drawRoundedRect(box, radius, radius);
}

void Diagram::draw_label(QPainter& painter, const QRectF& box, int alignment,
                         const QString& text) const {
    QFont letters = font();
    letters.setPixelSize(kLetterSize);
    const qreal wanted = QFontMetricsF(letters).horizontalAdvance(text);
    if (wanted > box.width()) {
        // Shrinks in proportion: a text 174 wide in a box of 116 gets size 8 in place of 12. Font
        // sizes in pixels must be above zero, hence the floor of 1. The size counts in canvas
        // units, because the painter is already scaled.
        letters.setPixelSize(std::max(1, static_cast<int>(kLetterSize * box.width() / wanted)));
    }
    painter.setFont(letters);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextDontClip, text);
}

}  // namespace tessmark::diagnostics
