#include "diagnostics/ui/verdict_marks.h"

#include <QGridLayout>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTreeWidgetItem>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

using Drawing = std::function<void(QPainter&, const QRectF&)>;

class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(Drawing drawing) : drawing_(std::move(drawing)) {}

    QIconEngine* clone() const override { return new DrawnIcon(drawing_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        drawing_(*painter, QRectF(rect).adjusted(1, 1, -1, -1));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

private:
    Drawing drawing_;
};

class VerdictPicture : public QWidget {
public:
    explicit VerdictPicture(Verdict verdict) : verdict_(verdict) {
        setAccessibleName(
            GetString(verdict == Verdict::Pass ? Text::SensorPassed : Text::SensorFailed));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        draw_verdict(painter, QRectF(rect()).adjusted(1, 1, -1, -1), verdict_);
    }

private:
    Verdict verdict_;
};

/// Within a square from -1 to 1.
QPainterPath sign_of(Verdict verdict) {
    QPainterPath sign;
    if (verdict == Verdict::Pass) {
        sign.addPolygon(QList<QPointF>{{-0.46, 0.04}, {-0.14, 0.36}, {0.46, -0.32}});
    } else if (verdict == Verdict::Fail) {
        sign.addPolygon(QList<QPointF>{{-0.36, -0.36}, {0.36, 0.36}});
        sign.addPolygon(QList<QPointF>{{-0.36, 0.36}, {0.36, -0.36}});
    } else {
        sign.addPolygon(QList<QPointF>{{-0.38, 0}, {0.38, 0}});
    }
    return sign;
}

}  // namespace

QColor lamp_colour(Verdict verdict) {
    if (verdict == Verdict::NotTested) {
        return kUnlitColour;
    }
    return verdict == Verdict::Pass ? kPassColour : kFailColour;
}

QColor faint(QColor colour, float alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

void draw_sign(QPainter& painter, const QRectF& box, Verdict verdict) {
    const qreal radius = std::min(box.width(), box.height()) / 2;
    const QColor ink = verdict == Verdict::NotTested ? kUnlitColour.darker() : QColor(Qt::white);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.scale(radius, radius);
    painter.strokePath(sign_of(verdict), {ink, 0.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter.restore();
}

void draw_lamp(QPainter& painter, const QRectF& box, const QColor& colour) {
    QLinearGradient shading(box.topLeft(), box.bottomLeft());
    shading.setColorAt(0, colour);
    shading.setColorAt(1, colour.darker(118));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(140));
    painter.setBrush(shading);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.restore();
}

void draw_verdict(QPainter& painter, const QRectF& box, Verdict verdict) {
    draw_lamp(painter, box, lamp_colour(verdict));
    draw_sign(painter, box, verdict);
}

QIcon verdict_icon(Verdict verdict) {
    return QIcon(new DrawnIcon(
        [verdict](QPainter& painter, const QRectF& box) { draw_verdict(painter, box, verdict); }));
}

QIcon led_icon(LedColour colour) {
    // In the order of LedColour.
    constexpr std::array kLights{QColor(50, 120, 240), QColor(190, 70, 200), QColor(235, 60, 50)};
    return QIcon(new DrawnIcon(
        [light = kLights.at(colour - kBlueLed)](QPainter& painter, const QRectF& box) {
            const qreal margin = box.width() / 8;
            draw_lamp(painter, box.adjusted(margin, margin, -margin, -margin), light);
        }));
}

void mark_cell(QTreeWidgetItem* row, int column, Verdict verdict) {
    QFont bold = row->font(column);
    bold.setBold(true);
    row->setFont(column, bold);
    row->setIcon(column, verdict_icon(verdict));
    row->setForeground(
        column, legible(verdict == Verdict::NotTested ? kNoTestColour : lamp_colour(verdict)));
}

VerdictPictures::VerdictPictures()
    : Image2(named<VerdictPicture>("Image2", Verdict::Fail)),
      Image3(named<VerdictPicture>("Image3", Verdict::Pass)) {
    const int side = fontMetrics().height() * 4;
    setFixedSize(side, side);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Image2, 0, 0);
    layout->addWidget(Image3, 0, 0);
    show_verdict(Verdict::NotTested);
}

void VerdictPictures::show_verdict(Verdict verdict) {
    Image2->setVisible(verdict == Verdict::Fail);
    Image3->setVisible(verdict == Verdict::Pass);
}

}  // namespace tessmark::diagnostics
