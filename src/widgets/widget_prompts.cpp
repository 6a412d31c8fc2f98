/*
 * Puts the program's questions to the user as modal dialogs and turns the outcome into a plain
 * value: an Answer, or an optional that is empty after a cancel. Each request builds its dialog on
 * the stack with dialog_parent() as its parent, executes it through run(), which handles the busy
 * cursor, and reads the choice before the dialog goes out of scope.
 */
#include "widgets/widget_prompts.h"

#include <array>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>

#include "base/scope_exit.h"
#include "widgets/pickers.h"

namespace tessmark {
namespace {

/// In the order of `Icon`.
constexpr std::array kIcons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                            QMessageBox::Warning, QMessageBox::Critical};
/// In the order of `Buttons`.
constexpr std::array<QMessageBox::StandardButtons, 5> kButtons{
    QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No,
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
    QMessageBox::Retry | QMessageBox::Cancel};

// Whatever is not listed counts as Cancel. A box with Ok alone still answers Ok when dismissed
// with Escape, since QMessageBox takes a sole button for its escape button.
Answer answer_of(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Cancel;
    }
}

/// The main window outlives every dialog, which no other window is sure to.
QWidget* dialog_parent() {
    // Before the main window shows there is no match, and the dialog opens without a parent.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

/// A question must not stand under the hourglass of the operation that asks it.
int run(QDialog& dialog) {
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) {
        // Override cursors form a stack: the arrow goes on top of the hourglass, and taking it off
        // brings the hourglass back. Without an hourglass nothing is pushed, so nothing may be
        // popped either.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    const ScopeExit restore([busy] {
        if (busy) {
            QApplication::restoreOverrideCursor();
        }
    });
    return dialog.exec();
}

std::optional<QString> choose_file(const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(dialog_parent(), request.title, request.start, request.filter);
    dialog.setObjectName("cmnDlg1");
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists, while saving also takes a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Completes a name typed without a suffix: with "txt", "log" becomes "log.txt".
    dialog.setDefaultSuffix(request.default_suffix);
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

Answer WidgetPrompts::ask(const Message& message) {
    // The enum values index the two tables, so a new icon or button set needs its entry at the
    // same position; at() throws for a value beyond the end.
    QMessageBox box(kIcons.at(static_cast<std::size_t>(message.icon)), message.title, message.text,
                    kButtons.at(static_cast<std::size_t>(message.buttons)), dialog_parent());
    // Otherwise Qt guesses the format, and a text with something like "<b>" in it could lose those
    // characters.
    box.setTextFormat(Qt::PlainText);
    return answer_of(run(box));
}

std::optional<QString> WidgetPrompts::ask_text(const TextRequest& request) {
    QInputDialog dialog(dialog_parent());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.initial);
    dialog.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
    // An empty text that was accepted comes back as an empty string, distinct from the nullopt of
    // a cancel.
    return run(dialog) == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<QString> WidgetPrompts::choose_file_to_open(const FileRequest& request) {
    return choose_file(request, QFileDialog::AcceptOpen);
}

std::optional<QString> WidgetPrompts::choose_file_to_save(const FileRequest& request) {
    return choose_file(request, QFileDialog::AcceptSave);
}

std::optional<QString> WidgetPrompts::choose_folder(const QString& SetDirPath) {
    frmSetDir picker(SetDirPath, dialog_parent());
    const bool SetDirCancelled = run(picker) != QDialog::Accepted;
    return SetDirCancelled ? std::nullopt : std::optional(picker.SetDirPath());
}

std::optional<int> WidgetPrompts::choose_candidate(const QStringList& candidates) {
    frmZR60select picker(candidates, dialog_parent());
    // The index counts in the order of the caller's list.
    return run(picker) == QDialog::Accepted ? std::optional(picker.SelectedFileIndex())
                                            : std::nullopt;
}

}  // namespace tessmark
