#include "shell/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tessmark {
namespace {

constexpr int kTwipsPerPixel = 15;
// In twips, as they are stored.
constexpr int kFirstWidth = 11300;
constexpr int kFirstHeight = 8500;
constexpr int kFirstMargin = 105;
enum StoredState : std::int16_t { kNormal = 0, kMinimised = 1, kMaximised = 2 };

}  // namespace

void restore_placement(QWidget& window, const Settings& settings) {
    const auto state = settings.number<std::int16_t>(setting::kWindowState, kNormal);
    const auto pixels = [&](SettingKey key, int fallback) {
        return settings.number<int>(key, fallback) / kTwipsPerPixel;
    };
    const QSize size(pixels(setting::kWidth, kFirstWidth), pixels(setting::kHeight, kFirstHeight));
    const QPoint position(pixels(setting::kLeft, kFirstMargin),
                          pixels(setting::kTop, kFirstMargin));
    window.resize(size.boundedTo(window.screen()->virtualSize()));
    // The screen on which the window last stood may be gone.
    if (QGuiApplication::screenAt(QRect(position, window.size()).center()) != nullptr) {
        window.move(position);
    }
    if (state != kNormal) {
        window.setWindowState(state == kMinimised ? Qt::WindowMinimized : Qt::WindowMaximized);
    }
}

void save_placement(const QWidget& window, Settings& settings) {
    const StoredState state = window.isMinimized()   ? kMinimised
                              : window.isMaximized() ? kMaximised
                                                     : kNormal;
    settings.set_number(setting::kWindowState, state);
    if (state == kNormal) {
        const auto save = [&](SettingKey key, std::int64_t pixels) {
            settings.set_number(key, pixels * kTwipsPerPixel);
        };
        save(setting::kWidth, window.width());
        save(setting::kHeight, window.height());
        save(setting::kTop, window.y());
        save(setting::kLeft, window.x());
    }
}

}  // namespace tessmark
