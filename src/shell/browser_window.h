#pragma once

#include "widgets/work_window.h"

class QComboBox;
class QToolBar;

namespace tessmark {

class WebView;

/// A small browser for the maker's dataset search, from which files can be saved.
class frmBrowser : public WorkWindow {
public:
    /// Throws RuntimeError when the web engine cannot be loaded.
    frmBrowser(Environment& environment, Workspace& workspace, QString starting_address);

    /// The engine cannot shield itself when run as root, and would end the whole program over it.
    static bool can_open();

    const QString StartingAddress;

private:
    void Form_Load() override;
    void Form_Unload() override;

    QToolBar* make_toolbar();
    void navigate(const QString& address);
    void show_busy(bool busy);
    std::optional<QString> choose_download_path(const QString& suggested_name);
    void report_download(const QString& path, bool saved);

    WebView* brwWebBrowser;
    QComboBox* cboAddress;
};

}  // namespace tessmark
