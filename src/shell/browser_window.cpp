/*
 * Builds a browser window from a web view, an address box and a toolbar. A typed address, the
 * start address, Home and Search all go through navigate(), which turns text into a URL and hands
 * it to the view. The view answers through callbacks: its busy state drives the window title, a
 * download asks for a path before it is saved, and its outcome is reported later. can_open() is
 * static, so a caller can ask it before the web engine is loaded.
 */
#include "shell/browser_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>

#include "platform/shared_library.h"
#include "platform/user_rights.h"
#include "services/files.h"
#include "services/texts.h"
#include "shell/web_view.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

// The factory is looked up in the TessmarkBrowser library when this runs, not when the program
// starts. Since the constructor calls it in its initializer list, a failure to load stops
// construction before any wiring is done.
WebView* new_web_view() {
    const TESSMARK_BIND("TessmarkBrowser", create_web_view);
    return create_web_view();
}

}  // namespace

frmBrowser::frmBrowser(Environment& environment, Workspace& workspace, QString starting_address)
    : WorkWindow(environment, workspace, "frmBrowser"),
      StartingAddress(std::move(starting_address)),
      brwWebBrowser(new_web_view()),
      cboAddress(named<QComboBox>("cboAddress")) {
    brwWebBrowser->setObjectName("brwWebBrowser");
    brwWebBrowser->busy_changed = [this](bool busy) { show_busy(busy); };
    brwWebBrowser->choose_download_path = [this](const QString& name) {
        return choose_download_path(name);
    };
    brwWebBrowser->download_ended = [this](const QString& path, bool saved) {
        // The zero timer lets the view's callback return before a message opens. Path and result
        // are copied because the references end with the callback, and the call is dropped if this
        // window is destroyed first.
        QTimer::singleShot(0, this, [this, path, saved] { report_download(path, saved); });
    };

    cboAddress->setEditable(true);
    cboAddress->setInsertPolicy(QComboBox::InsertAtTop);
    // A long address must not stretch the box, and with it the window, to its full length.
    cboAddress->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    on(cboAddress, &QComboBox::textActivated, "cboAddress_Click", PortUse::None,
       [this] { navigate(cboAddress->currentText()); });
    QLabel* lblAddress = plain_label("lblAddress", GetString(Text::BrowserAddress));
    lblAddress->setBuddy(cboAddress);
    auto* bttnClose = named<QPushButton>("bttnClose", GetString(Text::Close));
    on_click(bttnClose, [this] { unload(); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(make_toolbar());
    bar->addWidget(lblAddress);
    bar->addWidget(cboAddress, 1);
    bar->addWidget(bttnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(brwWebBrowser, 1);
}

// Chromium refuses to run as root unless its sandbox is switched off. Root is therefore accepted
// only when the environment already passes that flag to the engine; an ordinary user passes the
// first test.
bool frmBrowser::can_open() {
    return !runs_as_administrator() ||
           qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
}

QToolBar* frmBrowser::make_toolbar() {
    auto* tbToolBar = named<QToolBar>("tbToolBar");
    tbToolBar->setIconSize({22, 22});
    // The key serves twice: "Back" is the button's object name and, in lower case, selects
    // back.svg. A new button therefore needs an icon resource of the same name.
    const auto add = [&](const QString& key, Text tip, std::function<void()> action) {
        QAction* button =
            tbToolBar->addAction(QIcon(":/icons/" + key.toLower() + ".svg"), GetString(tip));
        button->setObjectName(key);
        on(button, &QAction::triggered, "tbToolBar_ButtonClick", PortUse::None, std::move(action));
    };
    add("Back", Text::BrowserBack, [this] { brwWebBrowser->go_back(); });
    add("Forward", Text::BrowserForward, [this] { brwWebBrowser->go_forward(); });
    // Puts the page name back into the title at once instead of waiting for the view to report
    // that it is idle.
    add("Stop", Text::BrowserStop, [this] {
        brwWebBrowser->stop();
        show_busy(false);
    });
    add("Refresh", Text::BrowserRefresh, [this] { brwWebBrowser->refresh(); });
    // Home keeps the scheme and host of the start address: a path and query such as "/find?q=1"
    // are cut off. Search goes to the full address.
    add("Home", Text::BrowserHome,
        [this] { navigate(QUrl(StartingAddress).toString(QUrl::RemovePath | QUrl::RemoveQuery)); });
    add("Search", Text::BrowserSearch, [this] { navigate(StartingAddress); });
    return tbToolBar;
}

void frmBrowser::Form_Load() {
    // The parent here is the frame that the window was placed in, so loading must come after the
    // window has been added to one.
    parentWidget()->showMaximized();
    if (!StartingAddress.isEmpty()) {
        cboAddress->addItem(StartingAddress);
        cboAddress->lineEdit()->setCursorPosition(0);
        navigate(StartingAddress);
    }
}

void frmBrowser::Form_Unload() {
    workspace().enable_all_options();
}

void frmBrowser::navigate(const QString& address) {
    // fromUserInput() completes a bare host name with a scheme. Empty or unusable text gives an
    // invalid URL, and then the page and the title stay as they are.
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isValid()) {
        // Set before the call, so that an idle report arriving during navigate() is not
        // overwritten by the busy title.
        show_busy(true);
        brwWebBrowser->navigate(url);
    }
}

void frmBrowser::show_busy(bool busy) {
    setWindowTitle(busy ? GetString(Text::BrowserWorking) : brwWebBrowser->location_name());
}

std::optional<QString> frmBrowser::choose_download_path(const QString& suggested_name) {
    // Declared outside the handler so that it stays empty, meaning no path, when the handler ends
    // without a choice.
    std::optional<QString> path;
    handle("brwWebBrowser_FileDownload", PortUse::None, [&] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        path =
            prompts().choose_file_to_save({.title = GetString(Text::SaveDownload),
                                           .start = folder + '/' + safe_file_name(suggested_name)});
    });
    return path;
}

void frmBrowser::report_download(const QString& path, bool saved) {
    handle("brwWebBrowser_DownloadComplete", PortUse::None, [&] {
        if (saved) {
            prompts().inform(GetString(Text::WebDownloadSaved) + '\n' + path);
        } else {
            prompts().fail(GetString(Text::WebDownloadFailed) + '\n' + path);
        }
    });
}

}  // namespace tessmark
