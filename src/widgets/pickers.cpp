/*
 * Two dialogs that hold a choice until their caller, having run them, reads it back. The folder
 * picker keeps its answer in the tree's current row, which both the start path and the drive list
 * set through show_folder(). The file picker keeps it in a button group whose ids are positions in
 * the candidate list. Both end with the same row of OK and Cancel, tied to the dialog's accept and
 * reject, so the result of the dialog tells which was pressed.
 */
#include "widgets/pickers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeView>

#include "services/files.h"
#include "services/product.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

QLayout* ok_and_cancel(QDialog* dialog) {
    auto* bttnOK = named<QPushButton>("bttnOK", GetString(Text::OptionsOk));
    auto* bttnCancel = named<QPushButton>("bttnCancel", GetString(Text::OptionsCancel));
    bttnOK->setDefault(true);
    QObject::connect(bttnOK, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(bttnCancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return button_row({bttnOK, bttnCancel});
}

// The root and home folders come first. The root normally turns up again among the mounted
// volumes, so duplicates are dropped, which keeps the first of each.
QStringList drives() {
    QStringList roots{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isReady() && !volume.isReadOnly() && QFileInfo(volume.rootPath()).isDir()) {
            roots << volume.rootPath();
        }
    }
    roots.removeDuplicates();
    return roots;
}

}  // namespace

frmSetDir::frmSetDir(const QString& path, QWidget* parent)
    : QDialog(parent),
      folders_(new QFileSystemModel(this)),
      Drive1(named<QComboBox>("Drive1")),
      Dir1(named<QTreeView>("Dir1")) {
    setObjectName("frmSetDir");
    setWindowTitle(GetString(Text::SetDirectoryTitle));
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model lists nothing until it is given a root path.
    folders_->setRootPath(QDir::rootPath());
    Drive1->addItems(drives());
    // A long mount path must not widen the dialog, whose size follows its contents.
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Dir1->setModel(folders_);
    Dir1->setHeaderHidden(true);
    Dir1->setMinimumSize(380, 300);
    // Column 0 holds the name; size, type and date are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column) {
        Dir1->hideColumn(column);
    }
    // A long folder name widens the column, and the list scrolls, rather than cut it short.
    Dir1->header()->setStretchLastSection(false);
    Dir1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1);
    layout->addLayout(ok_and_cancel(this));

    show_folder(Global::FolderOfPathExists(path) ? Global::FolderOfPath(path) + '/'
                                                 : QDir::homePath());
    // Sent for the user's choices alone, also when the same entry is chosen again. The entry that
    // the list starts with therefore does not move the tree away from the start folder.
    connect(Drive1, &QComboBox::textActivated, this, &frmSetDir::show_folder);
    // Folders are listed in the background, and each listing moves the rows below it.
    connect(folders_, &QFileSystemModel::layoutChanged, this,
            [this] { Dir1->scrollTo(Dir1->currentIndex()); });
}

void frmSetDir::show_folder(const QString& folder) {
    // A folder that the model cannot find gives an invalid index: no row is current then, and
    // SetDirPath() returns an empty string.
    const QModelIndex index = folders_->index(folder);
    Dir1->setCurrentIndex(index);
    Dir1->expand(index);
}

QString frmSetDir::SetDirPath() const {
    return folders_->filePath(Dir1->currentIndex());
}

frmZR60select::frmZR60select(const QStringList& candidates, QWidget* parent)
    : QDialog(parent), Option1(new QButtonGroup(this)) {
    setObjectName("frmZR60select");
    setWindowTitle(kProductName);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(plain_label("Label1", GetString(Text::SelectSpecialInterface) + " :"));
    for (int index = 0; index < candidates.size(); ++index) {
        // A single ampersand would mark a shortcut key and vanish: "A&B" is passed as "A&&B" and
        // shows as "A&B".
        auto* option = named<QRadioButton>(element("Option1", index),
                                           QString(candidates[index]).replace("&", "&&"));
        option->setChecked(index == 0);
        Option1->addButton(option, index);
        layout->addWidget(option);
    }
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(ok_and_cancel(this));
}

int frmZR60select::SelectedFileIndex() const {
    // The id is the position given to addButton(), or -1 when there were no candidates and so
    // nothing is checked.
    return Option1->checkedId();
}

}  // namespace tessmark
