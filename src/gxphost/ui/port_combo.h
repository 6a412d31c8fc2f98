#pragma once

#include <functional>

#include <QComboBox>

namespace tessmark {

/// A list of ports in which a port can also be typed.
class PortCombo : public QComboBox {
public:
    PortCombo();

    /// Called before the user gets to choose, so that ports plugged in meanwhile can be added.
    std::function<void()> about_to_choose = [] {};

    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

namespace COM_ENUM {

/// Refills the list as `list_port_entries` says. Each entry shows its device as a tooltip.
void fill_port_combo(QComboBox& combo, int wanted_port);
std::uint8_t port_of_combo(const QComboBox& combo);

}  // namespace COM_ENUM
}  // namespace tessmark
