#pragma once

#include <array>

#include <QColor>
#include <QFrame>
#include <QTimer>

namespace tessmark {

/// A round lamp, as high as a line of text.
class Lamp : public QWidget {
public:
    explicit Lamp(const QColor& colour);

    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

/// The Tx and Rx lamps of a serial line.
class uc1 : public QFrame {
public:
    enum Direction { kTx = 0, kRx = 1 };

    uc1();

    /// Flashes one lamp, and lets pending window events run so that it shows.
    void Led(Direction lamp);

private:
    std::array<Lamp*, 2> Shape1{};
    QTimer Timer1;
};

}  // namespace tessmark
