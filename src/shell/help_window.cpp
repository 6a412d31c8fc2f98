#include "shell/help_window.h"

#include <algorithm>

#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

#include "services/files.h"
#include "services/product.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

const QString kChapterMark = QStringLiteral("\n## ");
const QSize kPreferredSize(880, 600);

/// Moves and shrinks the window, its frame included, into the free part of its screen.
void keep_on_screen(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(window.size().boundedTo(screen.size() - frame));
    const QRect outer = window.frameGeometry();
    const QPoint furthest =
        screen.bottomRight() + QPoint(1, 1) - QPoint(outer.width(), outer.height());
    window.move(std::max(screen.x(), std::min(outer.x(), furthest.x())),
                std::max(screen.y(), std::min(outer.y(), furthest.y())));
}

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
    const QStringList chapters = QString(source_).remove(kComment).split(kChapterMark).mid(1);
    for (const QString& chapter : chapters) {
        chapters_->addItem(chapter.section('\n', 0, 0));
    }
    chapters_->setSpacing(2);
    connect(chapters_, &QListWidget::currentRowChanged, page_,
            [this, chapters](int row) { page_->setMarkdown(kChapterMark + chapters.value(row)); });
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

void HelpWindow::show_context(int context) {
    const auto mark = source_.indexOf(QString("<!-- context %1 -->").arg(context));
    chapters_->setCurrentRow(mark < 0 ? 0
                                      : static_cast<int>(source_.left(mark).count(kChapterMark)));
    keep_on_screen(*this);
    show();
    // Only a window that has shown knows the size of its frame.
    keep_on_screen(*this);
    raise();
    activateWindow();
}

}  // namespace tessmark
