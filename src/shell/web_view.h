#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QUrl>
#include <QWidget>

namespace tessmark {

/// A web page, as the browser window sees it. The engine behind it is a plug-in that is loaded when
/// the first one is made: linked into the program, it would double its start-up time and memory.
class WebView : public QWidget {
public:
    virtual void navigate(const QUrl& address) = 0;
    virtual void go_back() = 0;
    virtual void go_forward() = 0;
    virtual void stop() = 0;
    virtual void refresh() = 0;
    virtual QString location_name() const = 0;

    /// Called when a page starts to load and when it has ended, well or badly.
    std::function<void(bool busy)> busy_changed;
    /// Asks where to save a download that the site names `suggested_name`. Empty cancels it.
    std::function<std::optional<QString>(const QString& suggested_name)> choose_download_path;
    std::function<void(const QString& path, bool saved)> download_ended;
};

}  // namespace tessmark

/// The plug-in's one export. The caller owns the view, and sets all three callbacks before use.
extern "C" tessmark::WebView* create_web_view();
