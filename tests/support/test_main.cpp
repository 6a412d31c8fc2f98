#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "services/files.h"

namespace {

/// The platform without a display, given a screen like that of a small laptop.
QString offscreen(const QString& folder) {
    const QString file = folder + "/screen.json";
    tessmark::write_file_atomically(
        file,
        tessmark::bytes_of(R"({"screens": [{"name": "test", "width": 1280, "height": 800}]})"));
    return "offscreen:configfile=" + file;
}

}  // namespace

/// Tests show no windows unless TESSMARK_TEST_PLATFORM names a platform, such as "xcb".
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }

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
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
