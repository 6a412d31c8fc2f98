#pragma once

#include <QGroupBox>

#include "langlib/text.h"
#include "programming/file_directory.h"

class QFormLayout;
class QLabel;

namespace tessmark::programming {

/// What a download file says about itself. Rows that do not apply to it are hidden.
class FileFacts : public QGroupBox {
public:
    FileFacts();

    /// `remark` follows the file's name.
    void show_entry(const QString& path, const DirectoryEntry& entry, const QString& remark = {});

private:
    QLabel* add_row(const QString& name, Text caption);
    void fill_row(QLabel* row, const QString& text);

    QFormLayout* rows_;
    QLabel* lblFile;
    QLabel* lblValidator;
    QLabel* lblFirmware;
    QLabel* lblDataset;
    QLabel* lblInterface;
    QLabel* lblSize;
    QLabel* lblFileChecksum;
    QLabel* lblCalcChecksum;
};

/// The caption of a field, with a colon.
QLabel* buddy_label(Text caption, QWidget* field);

/// The name of a file, shortened in the middle where it would stretch a window.
void show_file_name(QLabel* label, const QString& path, const QString& remark = {});

}  // namespace tessmark::programming
