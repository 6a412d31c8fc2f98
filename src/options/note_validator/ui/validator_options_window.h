#pragma once

#include <memory>

#include "gxphost/download_watcher.h"
#include "options/note_validator/ui/hands_off.h"
#include "options/note_validator/ui/validator_options_form.h"
#include "widgets/work_window.h"

namespace tessmark {

/// Reads, edits and writes the options of a ZR3, ZR4, ZR5 or ZR60 without a configuration table.
class frmValOptions : public WorkWindow {
public:
    frmValOptions(Session& session, Workspace& workspace);

private:
    zr::ProgressBar progress_bar();
    zr::TabContext tab_context();
    zr::ValidatorOptionsForm::Requests requests();

    void Form_Load() override;
    void Form_Activate() override;
    bool refuses_close() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    std::unique_ptr<zr::HandsOff> hands_off() const;
    void ask_low_width(QLineEdit* box);
    void read_validator();
    bool entries_are_valid();
    void bttnOK_Click();
    void bttnSave_Click();
    void bttnCancel_Click();
    void start_download(const zr::Record& built);
    void show_download_progress(const DownloadProgress& progress);
    void Timer1_Timer(std::int32_t code);
    /// Closes without asking about the edits.
    void finish();

    Session& session_;
    zr::OptionLink link_;
    zr::ValidatorOptions options_;
    bool OptionsChanged = false;
    bool ReadingDevice = false;
    zr::ValidatorOptionsForm form_;
    QPointer<WorkWindow> pulse_width_window_;
    std::unique_ptr<zr::HandsOff> downloading_;
    DownloadWatcher Timer1;  ///< Follows the download of the option image.
};

}  // namespace tessmark
