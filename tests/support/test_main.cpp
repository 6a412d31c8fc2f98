#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "services/files.h"

namespace {

/// The platform without a display, given a screen like that of a small laptop, or the one that
/// TESSMARK_TEST_SCREEN gives as "1600x1200@2": its size in pixels, and the scale. Without it, at a
/// QT_SCALE_FACTOR the screen has as many more pixels, so that windows have the same room.
QString offscreen(const QString& folder) {
    const QStringList screen = qEnvironmentVariable("TESSMARK_TEST_SCREEN").split('@');
    if (!screen[0].isEmpty()) {
        // The measured screen is the same whatever scale the rest of the run uses.
        qputenv("QT_SCALE_FACTOR", screen.value(1, "1").toLocal8Bit());
    }
    bool valid = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    const auto pixels = [&](int logical) {
        return QString::number(qRound(logical * (valid ? scale : 1)));
    };
    const QStringList size =
        screen[0].isEmpty() ? QStringList{pixels(1280), pixels(800)} : screen[0].split('x');
    const QString file = folder + "/screen.json";
    tessmark::write_file_atomically(
        file,
        tessmark::bytes_of(QString(R"({"screens": [{"name": "test", "width": %1, "height": %2}]})")
                               .arg(size.value(0), size.value(1))
                               .toStdString()));
    return "offscreen:configfile=" + file;
}

QPalette dark_palette() {
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::Base, QColor(32, 32, 32));
    palette.setColor(QPalette::AlternateBase, QColor(44, 44, 44));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    }
    return palette;
}

/// "--language=de" on the command line stands for TESSMARK_TEST_LANGUAGE=de.
void take_language_argument(int argc, char** argv) {
    const QString option = QStringLiteral("--language=");
    for (int index = 1; index < argc; ++index) {
        if (const QString argument = QString::fromLocal8Bit(argv[index]);
            argument.startsWith(option)) {
            qputenv("TESSMARK_TEST_LANGUAGE", argument.mid(option.size()).toLocal8Bit());
        }
    }
}

}  // namespace

/// Tests show no windows unless TESSMARK_TEST_PLATFORM names a platform, such as "xcb".
/// TESSMARK_TEST_PALETTE=dark gives them a dark palette, for screenshots.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    take_language_argument(argc, argv);

    // Nothing may reach the user's settings, keyring or ports.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        qputenv(name, home.path().toLocal8Bit());
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("TESSMARK_KEYRING", "0");
    qputenv("TESSMARK_PORTS", "");
    qputenv("LC_ALL", "C.UTF-8");
    const QString platform = qEnvironmentVariable("TESSMARK_TEST_PLATFORM", offscreen(home.path()));
    qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());

    const QApplication application(argc, argv);
    if (qEnvironmentVariable("TESSMARK_TEST_PALETTE") == "dark") {
        QApplication::setPalette(dark_palette());
    }
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
