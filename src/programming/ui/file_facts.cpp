#include "programming/ui/file_facts.h"

#include <QFileInfo>
#include <QFormLayout>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::programming {
namespace {

constexpr int kFileNameColumns = 56;

QString dataset_text(const PRVDownloadFile& file) {
    const QString code = dataset_code_of(file);
    return code.isEmpty() && file.Dataset() != nullptr ? GetString(Text::DatasetIsEncrypted) : code;
}

QString firmware_text(const PRVDownloadFile& file) {
    if (file.Firmware() == nullptr) {
        return {};
    }
    return from_latin1(file.Firmware()->ShortVersion()) + "  (" + firmware_text_of(file) + ')';
}

}  // namespace

FileFacts::FileFacts()
    : QGroupBox(GetString(Text::File)),
      rows_(new QFormLayout(this)),
      lblFile(add_row("lblFile", Text::FileName)),
      lblValidator(add_row("lblValidator", Text::Validator)),
      lblFirmware(add_row("lblFirmware", Text::FirmwareVersion)),
      lblDataset(add_row("lblDataset", Text::DatasetVersion)),
      lblInterface(add_row("lblInterface", Text::Interface)),
      lblSize(add_row("lblSize", Text::FileSizeInBytes)),
      lblFileChecksum(add_row("lblFileChecksum", Text::FileChecksum)),
      lblCalcChecksum(add_row("lblCalcChecksum", Text::CalculatedChecksum)) {
    rows_->setHorizontalSpacing(fontMetrics().height());
    for (QLabel* telling : {lblValidator, lblFirmware, lblDataset}) {
        set_bold(telling);
    }
}

QLabel* FileFacts::add_row(const QString& name, Text caption) {
    QLabel* value = plain_label(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows_->addRow(buddy_label(caption, value), value);
    return value;
}

void FileFacts::fill_row(QLabel* row, const QString& text) {
    row->setText(text);
    rows_->setRowVisible(row, !text.isEmpty());
}

void FileFacts::show_entry(const QString& path, const DirectoryEntry& entry,
                           const QString& remark) {
    const PRVDownloadFile& file = *entry.file;
    show_file_name(lblFile, path, remark);
    fill_row(lblValidator, entry.target.name());
    fill_row(lblFirmware, firmware_text(file));
    fill_row(lblDataset, dataset_text(file));
    fill_row(lblInterface, entry.description);
    fill_row(lblSize, QString::number(file.FileSize()));

    const bool has_checksum = !file.FileChecksum().empty();
    const QString verdict =
        GetString(entry.intact ? Text::ChecksumMatches : Text::ChecksumDoesNotMatch);
    fill_row(lblFileChecksum,
             has_checksum ? from_latin1(file.FileChecksum()) : GetString(Text::FileHasNoChecksum));
    fill_row(lblCalcChecksum,
             has_checksum ? from_latin1(file.CalcChecksum()) + "  (" + verdict + ')' : QString());
}

QLabel* buddy_label(Text caption, QWidget* field) {
    QLabel* label = plain_label({}, GetString(caption) + ':');
    label->setBuddy(field);
    return label;
}

void show_file_name(QLabel* label, const QString& path, const QString& remark) {
    const QFontMetrics metrics = label->fontMetrics();
    const QString name = metrics.elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle,
                                            metrics.averageCharWidth() * kFileNameColumns);
    label->setText(remark.isEmpty() ? name : name + "  (" + remark + ')');
    label->setToolTip("<p style='white-space:pre'>" + path.toHtmlEscaped());
}

}  // namespace tessmark::programming
