#pragma once

#include <functional>
#include <vector>

#include <QList>

#include "langlib/text.h"

class QAction;
class QLabel;
class QMainWindow;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

namespace tessmark {

/// The controls of the main window.
struct MainWindowForm {
    explicit MainWindowForm(QMainWindow& window);

    /// Both need the language, so they are steps of the start-up. The captions also bring the clock
    /// into the language.
    void build_toolbar();
    void SetMenuCaptions();

    /// What `disable_mnu_options` disables.
    QList<QAction*> work_commands() const;

    QAction* mnuOpenDownload;
    QAction* mnuOpenFirmware;
    QAction* mnuDownloadZTDataset;
    QAction* mnuModifyZTDataset;
    QAction* mnuCurrencyUpload;
    QAction* mnuBulkDownload;
    QAction* mnuFilesInternet;
    QAction* mnuExit;
    QAction* mnuCheckNotes;
    QAction* mnuccTalk;
    QAction* mnuOptions;
    QAction* mnuSetCurOptions;
    QAction* mnuDiagnostics;
    QAction* mnuMagHead;
    QAction* mnuZR800Bezel;
    QAction* mnueGXPOptions;
    QAction* mnuHelpContents;
    QAction* mnuHelpSearch;
    QAction* mnuAbout;

    /// The toolbar's buttons, named by their keys.
    QAction* Currency;
    QAction* Firmware;
    QAction* Check;
    QAction* ValOptions;
    QAction* Diagnostics;

    QToolBar* tb1;
    QProgressBar* prg1;
    QAction* prg1_slot = nullptr;  ///< A toolbar shows and hides its widgets through their actions.
    QMdiArea* client_area;
    QLabel* message_panel;
    QLabel* port_panel;
    QLabel* address_panel;

private:
    void build_menus(QMainWindow& window);
    void build_status_bar(QMainWindow& window);

    std::vector<std::pair<QAction*, Text>> captions_;
    /// Shows the date and time, in the chosen language once there is one.
    std::function<void()> show_clock_;
};

}  // namespace tessmark
