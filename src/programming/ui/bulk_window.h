#pragma once

#include <QTimer>

#include "programming/file_choice.h"
#include "programming/production_line.h"
#include "programming/ui/forms.h"
#include "programming/ui/programming_window.h"

namespace tessmark::programming {

/// Programs the same firmware and dataset into one validator after another.
class frmBulkDownload : public ProgrammingWindow {
public:
    frmBulkDownload(Session& session, Workspace& workspace);

private:
    std::optional<OpenedFile> browse(FileKind kind);
    void bttnFirmware_Click();
    void bttnDataset_Click();
    void show_files();
    void show_controls();
    void bttnStart_Click();
    void bttnStop_Click();
    void Timer1_Timer();
    void program_validator(const Presence& found);
    void sending(std::size_t order, std::size_t entry) override;
    void stop();
    void Form_Unload() override;

    BulkForm form_;
    std::optional<OpenedFile> firmware_;
    std::optional<OpenedFile> dataset_;
    /// The section of a merged file that went into the last validator.
    std::optional<std::size_t> section_;
    ProductionLine line_;
    /// Single-shot, so that it is inactive while a validator has its turn.
    QTimer Timer1;
    /// Held from Start until the run has ended.
    PortLease lease_;
    bool stop_wanted_ = false;
};

}  // namespace tessmark::programming
