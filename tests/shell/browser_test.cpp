/*
 * Runs the browser window against a small web server on the loopback address. serve() answers each
 * connection and logs the requested path in the fixture's list, while open_site() stores the
 * server's address as the web site and opens the window from the menu. The tests then compare what
 * the window shows or saves with what the server was asked for. One test needs root, since it is
 * about the refusal to open the browser for that user.
 */
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

#include "platform/user_rights.h"
#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

/// Answers every request with a page, and those for "/euro.cr5" with a file.
void serve(QTcpServer& server, QStringList& requests) {
    // No port is named, so the system picks a free one and callers read it from serverPort()
    // afterwards. A failed assertion returns from serve() alone.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The handlers keep references to the server and the list, so both must outlive the
    // connections.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, &requests] {
            // The path is the second word of the request line: "GET /euro.cr5 HTTP/1.1" gives
            // "/euro.cr5".
            requests << QString(socket->readAll()).section(' ', 1, 1);
            socket->write(requests.last() == "/euro.cr5"
                              ? "HTTP/1.0 200 OK\r\nContent-Disposition: attachment; "
                                "filename=euro.cr5\r\n\r\nPRV dataset"
                              : "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n"
                                "<title>Datasets</title><h1>Dataset search</h1>");
            // Neither answer states a length, so closing the connection is what marks the end of
            // the body.
            socket->disconnectFromHost();
        });
    });
}

class Browser : public ProgramTest {
protected:
    void SetUp() override {
#ifdef TESSMARK_SANITIZED
        GTEST_SKIP() << "the web engine brings an allocator of its own";
#endif
        // Chromium refuses to run as root with its sandbox on, and a configured proxy could
        // swallow the loopback requests.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --no-proxy-server");
    }

    QWidget* open_site(const QString& site) {
        // The site has to be stored before the window opens. The German switch is what puts
        // "lang=de" at the end of the address checked below.
        settings().set_text(setting::kWebSite, site);
        start({"-c", "7", "-l", "de"});
        trigger("mnuFilesInternet");
        return window("frmBrowser");
    }

    QStringList requests;
};

TEST_F(Browser, ShowsTheSearchPageAndSavesADownload) {
    QTcpServer server;
    serve(server, requests);
    const QString site = QString("http://127.0.0.1:%1").arg(server.serverPort());
    QWidget* browser = open_site(site);
    ASSERT_TRUE(eventually([&] { return browser->windowTitle() == "Datasets"; }));
    EXPECT_EQ(requests.first(), "/index.php?option=com_datasetsearch&view=search&Itemid=9&lang=de");
    EXPECT_FALSE(is_enabled("mnuOptions"));
    screenshot(main_window(), "browser");

    // The target already exists with other content, so the final comparison also proves that the
    // download replaces it.
    prompts.paths = {sandbox.write("saved.cr5", bytes_of("older"))};
    type(browser, "cboAddress", site + "/euro.cr5");
    press(browser, "cboAddress", Qt::Key_Return);
    ASSERT_TRUE(says(Text::WebDownloadSaved));
    // The proposed name comes from the server's header, while the file is saved under the name the
    // prompt returns.
    EXPECT_TRUE(prompts.file_requests.at(0).start.endsWith("/euro.cr5"));
    EXPECT_EQ(read_text(sandbox.file("saved.cr5")), "PRV dataset");

    click(browser, "bttnClose");
    ASSERT_TRUE(closes("frmBrowser"));
    EXPECT_TRUE(is_enabled("mnuOptions"));
}

TEST_F(Browser, RefusesACertificateThatCannotBeVerified) {
    const QString pem = sandbox.file("server.pem");
    QProcess openssl;
    // Key and certificate go into the same file, and "-nodes" leaves the key without a passphrase
    // so that QSslKey can read it.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                              "/CN=127.0.0.1", "-keyout", pem, "-out", pem});
    ASSERT_TRUE(openssl.waitForFinished());
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(read_text(pem).toLatin1()));
    identity.setPrivateKey(QSslKey(read_text(pem).toLatin1(), QSsl::Rsa));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    ASSERT_FALSE(identity.localCertificate().isNull() || identity.privateKey().isNull());
    QSslServer server;
    server.setSslConfiguration(identity);
    bool greeted = false;
    QObject::connect(&server, &QSslServer::startedEncryptionHandshake, [&] { greeted = true; });
    serve(server, requests);

    QWidget* browser = open_site(QString("https://127.0.0.1:%1").arg(server.serverPort()));
    // The handshake shows that the browser did reach the server. Without that condition an empty
    // request list would also fit a browser that never connected.
    ASSERT_TRUE(eventually([&] { return greeted && browser->windowTitle() != "Working..."; }));
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(Browser, IsRefusedToRootInsteadOfEndingTheProgram) {
    if (!runs_as_administrator()) {
        GTEST_SKIP() << "needs to run as root";
    }
    // SetUp() has switched the sandbox off, which would let the engine start as root, so the flags
    // are removed before the program starts.
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    start({"-c", "7"});
    trigger("mnuFilesInternet");
    EXPECT_TRUE(prompts.has_said(Text::NoBrowserForRoot));
    EXPECT_TRUE(is_enabled("mnuFilesInternet"));
}

}  // namespace
}  // namespace tessmark::test
