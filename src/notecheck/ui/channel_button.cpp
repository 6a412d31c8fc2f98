#include "notecheck/ui/channel_button.h"

#include <QPainter>

#include "services/texts.h"

namespace tessmark::notecheck {
namespace {

struct Look {
    QColor fill;
    QColor ink;
    QList<QLineF> sign;  ///< In a square of 10 by 10.
    Text tip;
};

Look look_of(ChannelState state) {
    switch (state) {
    case ChannelState::Inhibited:
        return {{0xFF, 0, 0}, Qt::white, {{3, 3, 7, 7}, {7, 3, 3, 7}}, Text::ChannelIsInhibited};
    case ChannelState::InEscrow:
        return {{0, 0xFF, 0},
                Qt::black,
                {{5, 7.5, 5, 2.5}, {5, 2.5, 3, 4.5}, {5, 2.5, 7, 4.5}},
                Text::ChannelHasNoteInEscrow};
    case ChannelState::Enabled:
        break;
    }
    return {{0, 0x80, 0},
            Qt::white,
            {{2.8, 5.2, 4.4, 6.8}, {4.4, 6.8, 7.3, 3.3}},
            Text::ChannelTakesNotes};
}

}  // namespace

ChannelButton::ChannelButton() {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    set_state(state_);
}

void ChannelButton::set_state(ChannelState state) {
    state_ = state;
    setToolTip(GetString(look_of(state).tip));
    update();
}

QSize ChannelButton::sizeHint() const {
    const int side = fontMetrics().height() * 5 / 2;
    return {side, side};
}

void ChannelButton::paintEvent(QPaintEvent* /*event*/) {
    const Look look = look_of(state_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / 10.0, height() / 10.0);
    painter.setPen(hasFocus() ? QPen(palette().highlight(), 0.8) : QPen(look.fill.darker(), 0.3));
    painter.setBrush(isDown() ? look.fill.darker(130) : look.fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 9, 9), 1.2, 1.2);
    painter.setPen(QPen(look.ink, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(look.sign);
}

}  // namespace tessmark::notecheck
