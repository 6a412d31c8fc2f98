#pragma once

#include <QWidget>

#include "diagnostics/automatic/test_report.h"

namespace tessmark::diagnostics {

/// A drawing of a part of the validator, with a lamp for each element that a test has covered.
/// It scales to its size.
class Diagram : public QWidget {
public:
    enum class Subject { NotePath, Stacker };

    explicit Diagram(Subject subject) : subject_(subject) {}

    void show_lamps(const Lamps& lamps);
    /// Those that belong to this diagram.
    const Lamps& lamps() const { return lamps_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF canvas() const;
    void draw_note_path(QPainter& painter) const;
    void draw_lens_housing(QPainter& painter, qreal top, const QString& title,
                           const QStringList& lenses) const;
    void draw_stacker(QPainter& painter) const;
    void draw_panel(QPainter& painter, const QRectF& box, qreal radius, const QColor& tint) const;
    /// Makes the letters smaller where the text is too long for its box.
    void draw_label(QPainter& painter, const QRectF& box, int alignment, const QString& text) const;

    Subject subject_;
    Lamps lamps_;
};

}  // namespace tessmark::diagnostics
