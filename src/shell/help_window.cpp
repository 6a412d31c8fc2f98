/*
 * Loads a Markdown guide, splits it into chapters at its second-level headings and shows the
 * selected one beside the list. Selecting a row is what draws the page, so show_context() only has
 * to find the right row. It searches the untouched source, because the context marks are stripped
 * from the chapters.
 */
#include "shell/help_window.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>

#include "services/files.h"
#include "services/product.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/on_screen.h"

namespace tessmark {
namespace {

// The line break and the space keep "###" headings and marks inside a line from starting a
// chapter.
const QString kChapterMark = QStringLiteral("\n## ");
const QSize kPreferredSize(880, 600);

}  // namespace

HelpWindow::HelpWindow(const QString& file, QWidget* parent)
    : source_(Global::Utf8ToText(read_file(file))),
      chapters_(named<QListWidget>("chapters", this)),
      page_(named<QTextBrowser>("page", this)) {
    setParent(parent, Qt::Window);
    setObjectName("HelpWindow");
    setWindowTitle(kProductName + " - " + GetString(Text::MenuHelp).remove('&'));
    setStretchFactor(1, 1);
    setChildrenCollapsible(false);
    resize(kPreferredSize);
    page_->document()->setDocumentMargin(fontMetrics().height());

    static const QRegularExpression kComment("<!--.*-->");
    // The text before the first heading belongs to no chapter and is skipped.
    const QStringList chapters = QString(source_).remove(kComment).split(kChapterMark).mid(1);
    for (const QString& chapter : chapters) {
        chapters_->addItem(chapter.section('\n', 0, 0));
    }
    chapters_->setSpacing(2);
    // Splitting removed the heading mark, so it is put back for the page to show a heading.
    connect(chapters_, &QListWidget::currentRowChanged, page_,
            [this, chapters](int row) { page_->setMarkdown(kChapterMark + chapters.value(row)); });
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

void HelpWindow::show_context(int context) {
    const auto mark = source_.indexOf(QString("<!-- context %1 -->").arg(context));
    // The headings before the mark give the zero-based row: a mark above the third heading has two
    // before it, hence row 2. An unknown number shows the first chapter.
    chapters_->setCurrentRow(mark < 0 ? 0
                                      : static_cast<int>(source_.left(mark).count(kChapterMark)));
    // Must be read before show(), which makes the window visible.
    const bool was_hidden = !isVisible();
    keep_on_screen(*this, parentWidget());
    show();
    if (was_hidden) {
        keep_on_screen_when_framed(*this);
    }
    raise();
    activateWindow();
}

}  // namespace tessmark
