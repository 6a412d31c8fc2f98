/*
 * A note on light paper with a warning sign, a text and a button. It starts hidden, so its owner
 * must show it, and a click on the button or on the panel hides it again; the object stays and can
 * be shown once more.
 */
#include "diagnostics/ui/manual/advice_panel.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

constexpr QColor kPaper(255, 255, 192);

}  // namespace

AdvicePanel::AdvicePanel(const QString& advice, const QString& ok_text) {
    setObjectName("frameFail");
    QLabel* picture = plain_label("picture");
    const int side = fontMetrics().height() * 3 / 2;
    // The pixel ratio of the screen is passed along so that the sign stays sharp on a dense
    // display.
    picture->setPixmap(style()
                           ->standardIcon(QStyle::SP_MessageBoxWarning)
                           .pixmap({side, side}, devicePixelRatio()));
    QLabel* lblFail = plain_label("lblFail", advice);
    lblFail->setWordWrap(true);
    // The paper is light whatever the palette, so the text must be black even where the theme's
    // text is white.
    set_colour(lblFail, QPalette::WindowText, Qt::black);
    auto* bttnOK = named<QPushButton>("bttnOK", ok_text);
    connect(bttnOK, &QPushButton::clicked, this, &QWidget::hide);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(lblFail, 1);
    layout->addWidget(bttnOK);
    hide();
}

void AdvicePanel::mousePressEvent(QMouseEvent* /*event*/) {
    hide();
}

void AdvicePanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kPaper.darker(130));
    painter.setBrush(kPaper);
    // Half a pixel inwards keeps the outline whole and sharp at the rim.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace tessmark::diagnostics
