#include "shell/main_window_form.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {

MainWindowForm::MainWindowForm(QMainWindow& window)
    : tb1(named<QToolBar>("tb1")),
      prg1(named<QProgressBar>("prg1", tb1)),
      client_area(named<QMdiArea>("client_area")) {
    window.setWindowTitle("Parvane Ltd      ZR3/4 Manager");
    client_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    client_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    client_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    client_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    window.setCentralWidget(client_area);
    window.setContextMenuPolicy(Qt::NoContextMenu);

    const auto button = [&](const QString& key, const QString& icon) {
        return named<QAction>(key, QIcon(":/icons/" + icon + ".svg"), key, &window);
    };
    Currency = button("Currency", "currency");
    Firmware = button("Firmware", "firmware");
    Check = button("Check", "check");
    ValOptions = button("ValOptions", "options");
    Diagnostics = button("Diagnostics", "diagnostics");
    tb1->setMovable(false);
    tb1->setIconSize({32, 32});
    prg1->setFixedWidth(185);
    prg1_slot = tb1->addWidget(prg1);
    prg1_slot->setVisible(false);
    window.addToolBar(tb1);

    build_menus(window);
    build_status_bar(window);
}

void MainWindowForm::build_menus(QMainWindow& window) {
    QMenu* menu = nullptr;
    bool separated = true;
    const auto begin_menu = [&](const char* name, const char* caption, Text text) {
        menu = window.menuBar()->addMenu(caption);
        menu->setObjectName(name);
        captions_.emplace_back(menu->menuAction(), text);
    };
    const auto item = [&](const char* name, const char* caption, std::optional<Text> text) {
        if (separated && !menu->isEmpty()) {
            menu->addSeparator();
        }
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (text) {
            captions_.emplace_back(action, *text);
        }
        return action;
    };

    begin_menu("mnuFile", "&File", Text::MenuFile);
    mnuOpenDownload = item("mnuOpenDownload", "&Open Currency File", Text::OpenCurrencyFile);
    mnuOpenFirmware = item("mnuOpenFirmware", "Open &Firmware File", Text::OpenFirmwareFile);
    mnuDownloadZTDataset = item("mnuDownloadZTDataset", "&Download ZT Dataset", Text::OpenZtFile);
    mnuModifyZTDataset = item("mnuModifyZTDataset", "&Modify ZT Dataset", Text::ModifyZtFile);
    mnuCurrencyUpload = item("mnuCurrencyUpload", "Currency &Upload", Text::CurrencyUpload);
    mnuBulkDownload = item("mnuBulkDownload", "Bulk Download", Text::BulkDownload);
    mnuFilesInternet =
        item("mnuFilesInternet", "&Download from Internet", Text::DownloadFromInternet);
    mnuExit = item("mnuExit", "E&xit", Text::MenuExit);
    // The menu folds the two separators around a hidden entry into one.
    mnuBulkDownload->setEnabled(false);
    mnuBulkDownload->setVisible(false);

    begin_menu("mnuTools", "&Tools", Text::MenuTools);
    mnuCheckNotes = item("mnuCheckNotes", "&Check Notes (GXP)", Text::CheckNotes);
    mnuccTalk = item("mnuccTalk", "cctalk check", Text::MenuCctalkCheck);
    mnuOptions = item("mnuOptions", "&Options", Text::MenuOptions);
    mnuSetCurOptions =
        item("mnuSetCurOptions", "&Set Validator Options", Text::MenuSetValidatorOptions);
    mnuDiagnostics = item("mnuDiagnostics", "&Diagnostics", Text::MenuDiagnostics);
    mnuMagHead = item("mnuMagHead", "Set &Mag Head Type", Text::SetZr4MagHeadType);
    mnuZR800Bezel = item("mnuZR800Bezel", "&ZR800 Bezel", Text::MenuZr800Bezel);
    mnueGXPOptions = item("mnueGXPOptions", "eGXP Options", Text::EgxpOptions);

    separated = false;
    begin_menu("mnuHelp", "&Help", Text::MenuHelp);
    mnuHelpContents = item("mnuHelpContents", "&Contents", Text::HelpContents);
    mnuHelpSearch = item("mnuHelpSearch", "&Search for help on...", Text::HelpSearch);
    mnuAbout = item("mnuAbout", "&About", Text::MenuAbout);
    mnuHelpContents->setShortcut(Qt::Key_F1);
}

void MainWindowForm::build_status_bar(QMainWindow& window) {
    QStatusBar* StatusBar1 = window.statusBar();
    StatusBar1->setObjectName("StatusBar1");
    const auto panel = [&](const char* name, int stretch = 0) {
        QLabel* label = plain_label(name);
        label->setContentsMargins(8, 0, 8, 0);
        StatusBar1->addPermanentWidget(label, stretch);
        return label;
    };
    message_panel = panel("message_panel", 1);
    message_panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    port_panel = panel("port_panel");
    address_panel = panel("address_panel");
    show_clock_ = [date = panel("date_panel"), time = panel("time_panel")] {
        const QDateTime now = QDateTime::currentDateTime();
        date->setText(ShownLocale().toString(now.date(), QLocale::ShortFormat));
        time->setText(ShownLocale().toString(now.time(), QLocale::ShortFormat));
    };
    show_clock_();
    auto* clock = new QTimer(StatusBar1);
    QObject::connect(clock, &QTimer::timeout, StatusBar1, show_clock_);
    clock->start(std::chrono::seconds(1));
}

void MainWindowForm::build_toolbar() {
    const auto add = [this](QAction* button, Text name, Text tip) {
        button->setText(GetString(name));
        button->setToolTip(GetString(tip));
        tb1->insertAction(prg1_slot, button);
    };
    add(Currency, Text::ToolbarCurrency, Text::ToolbarCurrency);
    add(Firmware, Text::ToolbarFirmware, Text::ToolbarFirmwareTip);
    tb1->insertSeparator(prg1_slot);
    add(Check, Text::ToolbarCheck, Text::ToolbarCheckTip);
    tb1->insertSeparator(prg1_slot);
    add(ValOptions, Text::ToolbarOptions, Text::ToolbarOptionsTip);
    tb1->insertSeparator(prg1_slot);
    add(Diagnostics, Text::ToolbarDiagnostics, Text::ToolbarDiagnostics);
}

void MainWindowForm::SetMenuCaptions() {
    for (const auto& [action, text] : captions_) {
        action->setText(GetString(text));
    }
    show_clock_();
}

QList<QAction*> MainWindowForm::work_commands() const {
    return {mnuOpenDownload,
            mnuOpenFirmware,
            mnuDownloadZTDataset,
            mnuModifyZTDataset,
            mnuCurrencyUpload,
            mnuFilesInternet,
            mnuCheckNotes,
            mnuccTalk,
            mnuOptions,
            mnuDiagnostics,
            mnuMagHead,
            Currency,
            Firmware,
            Check,
            ValOptions,
            Diagnostics};
}

}  // namespace tessmark
