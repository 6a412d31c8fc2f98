#pragma once

#include "diagnostics/ui/test_window.h"

class QPushButton;
class QTreeWidget;

namespace tessmark::diagnostics {

class VerdictPictures;

/// Tests the position sensors of a ZR3 or ZR4 with a note.
class frmTestPositon : public TestWindow {
public:
    frmTestPositon(const TestContext& context, QString ValidatorModel);

    void GetLanguagePosition();

protected:
    void Form_Load() override;

private:
    void bttnRun_Click();

    QString model_;
    QTreeWidget* lv1;
    VerdictPictures* pictures_;
    QWidget* frameFail;
    QPushButton* bttnRun;
    QPushButton* bttnExit;
};

}  // namespace tessmark::diagnostics
