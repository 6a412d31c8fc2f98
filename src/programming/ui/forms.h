#pragma once

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QWidget;

/// The controls of the programming windows.
namespace tessmark::programming {

class EntryChooser;
class FileFacts;
class ProgressPanel;

struct FirmwareForm {
    explicit FirmwareForm(QWidget* window);

    EntryChooser* chooser;
    FileFacts* facts;
    QLabel* lblInterfaces;
    ProgressPanel* progress;
    QPushButton* bttnProgram;
    QPushButton* bttnClose;
};

struct CurrencyForm {
    explicit CurrencyForm(QWidget* window);

    FileFacts* facts;
    QTreeWidget* lvChannels;
    ProgressPanel* progress;
    QPushButton* bttnChannels;
    QPushButton* bttnProgram;
    QPushButton* bttnClose;
};

struct CustomDatasetForm {
    explicit CustomDatasetForm(QWidget* window);

    QTreeWidget* lvChannels;
    QGroupBox* fraChannel;
    QComboBox* cmbChannel;
    QSpinBox* txtPulses;
    QCheckBox* chkInhibit;
    QPushButton* bttnSave;
    QPushButton* bttnOK;
    QPushButton* bttnCancel;
};

struct UploadForm {
    explicit UploadForm(QWidget* window);

    QLabel* lblValidator;
    QLabel* lblFirmware;
    QLabel* lblDataset;
    QTreeWidget* lvChannels;
    ProgressPanel* progress;
    QPushButton* bttnUpload;
    QPushButton* bttnSave;
    QPushButton* bttnClose;
};

struct BulkForm {
    struct FileRow {
        QLabel* name;
        QPushButton* browse;
        QPushButton* remove;
    };

    explicit BulkForm(QWidget* window);

    FileRow firmware;
    EntryChooser* chooser;
    FileRow dataset;
    ProgressPanel* progress;
    QTreeWidget* lvResults;
    QPushButton* bttnStart;
    QPushButton* bttnStop;
    QPushButton* bttnClose;
};

}  // namespace tessmark::programming
