#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "diagnostics/verdict.h"

/// Pictures of a sensor's readings. Each has 0 at its bottom edge and 255 at its top.
namespace tessmark::diagnostics {

/// One lens sensor in the response test: its lamp, its name and the step curve of its readings.
class SensorPlot : public QWidget {
public:
    explicit SensorPlot(const QString& sensor_name);

    void clear();
    void start();
    void add_reading(std::uint8_t reading);
    void finish(Verdict verdict);

    const std::vector<std::uint8_t>& readings() const { return readings_; }
    Verdict verdict() const { return verdict_; }
    QSize sizeHint() const override;
    /// Room for the name, the lamp and a flattened curve.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw_curve(QPainter& painter, const QRectF& box) const;

    QString name_;
    std::vector<std::uint8_t> readings_;
    Verdict verdict_ = Verdict::NotTested;
    bool testing_ = false;
};

/// The latest of a stream of readings.
class LevelView : public QWidget {
public:
    void show_reading(std::optional<std::uint8_t> reading);
    std::optional<std::uint8_t> reading() const { return reading_; }

private:
    std::optional<std::uint8_t> reading_;
};

/// The rear flap's level against its threshold.
class FlapLevel : public LevelView {
public:
    bool reaches_threshold() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A lens sensor's level, as a line on a tall scale.
class SensorLevel : public LevelView {
public:
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessmark::diagnostics
