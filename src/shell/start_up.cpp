#include <QCoreApplication>
#include <QLibraryInfo>

#include "gxphost/kb7_info.h"
#include "services/files.h"
#include "shell/debug_banner.h"
#include "shell/help_window.h"
#include "shell/language_choice.h"
#include "shell/main_window.h"
#include "shell/placement.h"

namespace tessmark {
namespace {

constexpr int kOldestGoodLinkVersion = 315;

}  // namespace

bool MDIFrm1::start(const QStringList& arguments) {
    bool wanted = true;
    const bool loaded =
        handlers_.run("MDIForm_Load", PortUse::None, [&] { wanted = MDIForm_Load(arguments); });
    if (!wanted) {
        // The copy that goes on running owns the settings.
        unloaded_ = true;
        return false;
    }
    show();
    handlers_.run("MDIForm_Load", PortUse::None, [&] {
        if (loaded) {
            check_adapter_driver();
            open_command_line_file();
        }
    });
    handlers_.run("MDIForm_Activate", PortUse::None, [this] { MDIForm_Activate(); });
    return true;
}

bool MDIFrm1::MDIForm_Load(const QStringList& arguments) {
    DebugLog& log = session_.debug_log();
    const StoredLanguage stored_language = StoredLanguage::read(session_.settings());
    command_line_ = parse_command_line(arguments);
    session_.ComPort = command_line_.ComPort;
    debug_info = log.DebugLogEnabled = command_line_.debug;
    write_debug_banner(session_, windowTitle(), mKB7Info::get_kb7_driver_version());

    const int link_version = GXP_DOWNLOAD::get_link_version(session_);
    log.WriteDebugLog(
        QString("GXP dll version: %1.%2").arg(link_version / 100).arg(link_version % 100));
    log_command_line(arguments);

    session_.LanguageCode = choose_language(session_, command_line_, stored_language);
    help_file_ = choose_help_file(session_, session_.LanguageCode);
    log.WriteDebugLog("Filename = " + command_line_.file);
    log.WriteDebugLog("extension = " + command_line_.extension);
    create_language();

    if (link_version < kOldestGoodLinkVersion) {
        session_.prompts().tell(GetString(Text::EnsureLatestGxpLibrary));
    }
    report_missing_file();
    read_settings();
    return confirm_second_copy();
}

void MDIFrm1::log_command_line(const QStringList& arguments) {
    const DebugLog& log = session_.debug_log();
    log.WriteDebugLog("command line: " + arguments.join(' '));
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        log.WriteDebugLog("a_strArgs(" + QString::number(index) + ") = " + arguments[index]);
    }
}

void MDIFrm1::create_language() {
    const QString& folder = session_.program_folder();
    QString& code = session_.LanguageCode;
    if (!LanguageObject::is_available(folder, code)) {
        code = "en";
    }
    language_ = std::make_unique<LanguageObject>(folder, code);
    session_.debug_log().WriteDebugLog("lang dll: " + LanguageObject::library_file(folder, code));
    session_.debug_log().WriteDebugLog("lang object: tessmark_" + code + ".clsResources");

    // The buttons of message boxes and file dialogs are Qt's own.
    if (standard_dialog_texts_.load(QLocale(code), "qtbase", "_",
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&standard_dialog_texts_);
    }
}

void MDIFrm1::report_missing_file() {
    const QString& file = command_line_.file;
    if (!file.isEmpty() && !Global::FileExists(file) &&
        command_line_.extension.toUpper() != "FG5") {
        session_.debug_log().WriteDebugLog("File " + file + " does not exist");
        session_.prompts().tell(GetString(Text::FileNotFound) + " (" + GetString(Text::File) +
                                ": " + file + ")");
    }
}

void MDIFrm1::read_settings() {
    const Settings& settings = session_.settings();
    if (const auto failure = settings.read_failure()) {
        session_.prompts().warn(*failure);
    }
    session_.FirmPath = settings.text(setting::kFirmPath, session_.program_folder());
    session_.CurrPath = settings.text(setting::kCurrPath, session_.program_folder());
    session_.ZTCurrPath = settings.text(setting::kZTCurrPath, session_.program_folder());
    if (!command_line_.PortFromCommandLine) {
        session_.ComPort = settings.number<std::int16_t>(setting::kPort, 0);
    }
    restore_placement(*this, settings);
    settings_loaded_ = true;
    form_.build_toolbar();
    form_.SetMenuCaptions();
    session_.UsbPortMode = settings.flag(setting::kUsb, false);
}

bool MDIFrm1::confirm_second_copy() {
    running_copy_.emplace((session_.places().data + "/running.lock").toStdString());
    const bool meant = command_line_.PortFromCommandLine || command_line_.TitleFromCommandLine;
    return meant || !running_copy_->another_was_running() ||
           session_.prompts().confirm(GetString(Text::AlreadyRunning) + "\r\n" +
                                      GetString(Text::RunAnother));
}

void MDIFrm1::check_adapter_driver() {
    kb7_driver_update_check_done = mKB7Info::driver_is_outdated(session_.ComPort);
    if (!kb7_driver_update_check_done) {
        return;
    }
    try {
        mKB7Info::offer_driver_update(session_, mKB7Info::Installer::WaitForIt);
    } catch (const RuntimeError& error) {
        // A missing installer is no reason to keep the user from working.
        session_.debug_log().WriteDebugLog(error.what());
    }
}

void MDIFrm1::MDIForm_Activate() {
    setWindowTitle(kCompanyName + "     " + kProductName + "      " + GetString(Text::Version) +
                   ' ' + product_version() + "   " + kProductComments +
                   command_line_.CaptionSuffix);
    if (session_.ComPort == 0) {
        mnuOptions_Click();
    }
    DisplaySettings();
}

void MDIFrm1::MDIForm_Unload() {
    delete help_window_;
    // After a start-up that failed early these hold nothing of the user's.
    if (settings_loaded_) {
        Settings& settings = session_.settings();
        settings.set_text(setting::kFirmPath, session_.FirmPath);
        settings.set_text(setting::kZTCurrPath, session_.ZTCurrPath);
        settings.set_number(setting::kPort, session_.ComPort);
        save_placement(*this, settings);
    }
    session_.commands().close_port();
}

}  // namespace tessmark
