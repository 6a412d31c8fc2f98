#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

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
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariable("TESSMARK_TEST_PLATFORM", "offscreen").toUtf8());

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
