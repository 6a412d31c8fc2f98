#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include "diagnostics/manual/sensor.h"
#include "diagnostics/verdict.h"

class QTreeWidgetItem;

/// How a verdict looks: a colour, and always a sign of its own too. All of it is drawn afresh at
/// every size.
namespace tessmark::diagnostics {

inline constexpr QColor kPassColour(0, 191, 0);
inline constexpr QColor kFailColour(255, 0, 0);
inline constexpr QColor kNoTestColour(255, 128, 0);
inline constexpr QColor kUnlitColour(192, 192, 192);

QColor lamp_colour(Verdict verdict);
/// The colour, letting the ground show through.
QColor faint(QColor colour, float alpha);

/// A tick, a cross or a dash, in the middle of `box`.
void draw_sign(QPainter& painter, const QRectF& box, Verdict verdict);
/// A lamp with round ends that fills `box`.
void draw_lamp(QPainter& painter, const QRectF& box, const QColor& colour);
/// The lamp of a verdict, with its sign.
void draw_verdict(QPainter& painter, const QRectF& box, Verdict verdict);

QIcon verdict_icon(Verdict verdict);
QIcon led_icon(LedColour colour);

/// Colours a cell that states a verdict, and puts its sign beside it.
void mark_cell(QTreeWidgetItem* row, int column, Verdict verdict);

/// The place of a test's large pass or fail picture, which is empty without a verdict.
class VerdictPictures : public QWidget {
public:
    VerdictPictures();

    void show_verdict(Verdict verdict);

private:
    QWidget* Image2;  ///< Fail.
    QWidget* Image3;  ///< Pass.
};

}  // namespace tessmark::diagnostics
