#pragma once

#include <QFrame>

namespace tessmark::diagnostics {

/// What to do about a failed test. It starts hidden, and hides when it or its button is clicked.
class AdvicePanel : public QFrame {
public:
    AdvicePanel(const QString& advice, const QString& ok_text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessmark::diagnostics
