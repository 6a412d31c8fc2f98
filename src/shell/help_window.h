#pragma once

#include <QSplitter>

class QListWidget;
class QTextBrowser;

namespace tessmark {

/// Shows the user guide, a Markdown file, beside a list of its chapters. A chapter gets a context
/// number from a line "<!-- context 20 -->" above its heading.
class HelpWindow : public QSplitter {
public:
    /// Throws RuntimeError when the file cannot be read.
    HelpWindow(const QString& file, QWidget* parent);

    void show_context(int context);

private:
    QString source_;
    QListWidget* chapters_;
    QTextBrowser* page_;
};

}  // namespace tessmark
