#pragma once

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace tessmark::diagnostics {

/// The controls of frmAutoTests.
struct AutoTestsForm {
    explicit AutoTestsForm(QWidget* window);

    QTreeWidget* lv1;  ///< The tests.
    QCheckBox* chkContinue;
    QLabel* Text1;  ///< What the validator is doing.
    QPushButton* bttnRun;
    QPushButton* bttnInit;
    QPushButton* bttnExit;
    QListWidget* List2;  ///< The progress.
    QTreeWidget* lv2;    ///< The calibration values.
    QProgressBar* prg1;

    // Kept out of sight: the raw readings, and the two panels of the link's status bar.
    QPlainTextEdit* List1;
    QLabel* reply_panel;
    QLabel* problem_panel;

private:
    QWidget* make_tests_frame();
    QWidget* make_status_bar();
};

}  // namespace tessmark::diagnostics
