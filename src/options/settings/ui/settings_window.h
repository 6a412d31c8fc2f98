#pragma once

#include "formats/checksum.h"
#include "gxphost/download_watcher.h"
#include "options/channeltree/ui/channel_editors.h"
#include "options/settings/ui/option_editors.h"
#include "options/settings/ui/settings_form.h"
#include "widgets/work_window.h"

namespace tessmark {

/// Edits the settings of a configuration-table device, which it reads afresh at every activation.
class frmZTSettings : public WorkWindow {
public:
    frmZTSettings(Session& session, Workspace& workspace);

private:
    void Form_Load() override;
    void Form_Activate() override;
    bool refuses_close() override;
    void Form_Unload() override;

    /// Runs the handler of an editor, unless the tabs are covered or locked.
    HandlerRunner editor_runner();
    void bttnGetTargetData_Click();
    void GetZTTargetData();
    void show_device();

    void bttnUpdate_Click();
    bool ready_to_apply();
    void start_update();
    void show_progress(const DownloadProgress& progress);
    void finish_update(std::int32_t code);

    Session& session_;
    zt::DeviceSettings device_;
    std::optional<Global::CrcRegister> crc_;
    bool ever_activated_ = false;
    bool editable_ = false;
    zt::SettingsForm form_;
    zt::OptionEditors options_;
    zt::ChannelEditors channels_;
    DownloadWatcher watcher_;
};

}  // namespace tessmark
