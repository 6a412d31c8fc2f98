#pragma once

#include <QAbstractButton>

#include "notecheck/channels.h"

namespace tessmark::notecheck {

/// Shows a channel's state by colour, sign and tooltip.
class ChannelButton : public QAbstractButton {
public:
    ChannelButton();

    ChannelState state() const { return state_; }
    void set_state(ChannelState state);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChannelState state_ = ChannelState::Enabled;
};

}  // namespace tessmark::notecheck
