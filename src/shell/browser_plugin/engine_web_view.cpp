#include <memory>

#include <QBoxLayout>
#include <QFileInfo>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "shell/web_view.h"

namespace tessmark {
namespace {

class EngineWebView : public WebView {
public:
    EngineWebView() {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(&view_);
        setFocusProxy(&view_);
        view_.setPage(&page_);
        connect(&page_, &QWebEnginePage::loadStarted, this, [this] { busy_changed(true); });
        connect(&page_, &QWebEnginePage::loadFinished, this, [this] { busy_changed(false); });
        connect(&page_, &QWebEnginePage::certificateError, this,
                [](const QWebEngineCertificateError& error) {
                    QWebEngineCertificateError(error).rejectCertificate();
                });
        connect(&page_, &QWebEnginePage::newWindowRequested, this,
                [this](QWebEngineNewWindowRequest& request) { request.openIn(&page_); });
        connect(&profile_, &QWebEngineProfile::downloadRequested, this, &EngineWebView::download);
    }

    ~EngineWebView() override {
        // A page and a download both report their end while they are being destroyed.
        busy_changed = [](bool) {};
        download_ended = [](const QString&, bool) {};
    }

    void navigate(const QUrl& address) override { view_.load(address); }
    void go_back() override { view_.back(); }
    void go_forward() override { view_.forward(); }
    void stop() override { view_.stop(); }
    void refresh() override { view_.reload(); }
    QString location_name() const override { return page_.title(); }

private:
    void download(QWebEngineDownloadRequest* request) {
        const auto path = choose_download_path(request->suggestedFileName());
        if (!path) {
            request->cancel();
            return;
        }
        const QFileInfo target(*path);
        request->setDownloadDirectory(target.absolutePath());
        request->setDownloadFileName(target.fileName());
        connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this,
                [this, request, path] {
                    download_ended(
                        *path, request->state() == QWebEngineDownloadRequest::DownloadCompleted);
                });
        request->accept();
    }

    /// Off the record: nothing of a visit is kept on disk.
    QWebEngineProfile profile_;
    QWebEnginePage page_{&profile_};
    QWebEngineView view_;
};

}  // namespace
}  // namespace tessmark

tessmark::WebView* create_web_view() {
    // A search page needs no graphics card, and service computers often have no usable one.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    // The engine sets itself up when the application is made, unless it is loaded after that.
    QtWebEngineQuick::initialize();
    return new tessmark::EngineWebView;
}
