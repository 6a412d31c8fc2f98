#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace tessmark {

/// The folder picker.
class frmSetDir : public QDialog {
public:
    /// Starts in the folder that holds the file `path`, or in the home folder when there is none.
    frmSetDir(const QString& path, QWidget* parent);

    QString SetDirPath() const;

private:
    void show_folder(const QString& folder);

    QFileSystemModel* folders_;
    QComboBox* Drive1;
    QTreeView* Dir1;
};

/// The picker that asks which of several fitting files to use. The first is preselected.
class frmZR60select : public QDialog {
public:
    frmZR60select(const QStringList& candidates, QWidget* parent);

    int SelectedFileIndex() const;

private:
    QButtonGroup* Option1;
};

}  // namespace tessmark
