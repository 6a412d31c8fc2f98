#pragma once

#include <cstdint>

#include <QFrame>

namespace tessmark::zr {

/// The pulse train that the validator sends, over about a second.
class PulseDiagram : public QFrame {
public:
    PulseDiagram();

    /// In milliseconds.
    void DisplayPulse(std::uint8_t low, std::uint8_t high);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint8_t low_ = 0;
    std::uint8_t high_ = 0;
};

}  // namespace tessmark::zr
