#pragma once

#include <QBoxLayout>
#include <QWidget>

namespace tessmark {

/// Parts that stand side by side where the width holds them all, and one above the other where it
/// does not, so that a narrow screen scrolls them down instead of sideways.
///
/// Its least width is that of its widest part. Side by side, it lays them out as a row would.
class SideBySide : public QWidget {
public:
    explicit SideBySide(const QString& name);

    /// Adds a part; `stretch` shares the row's spare width, as in a row.
    void add(QWidget* part, int stretch = 0);
    void add(QLayout* part, int stretch = 0);
    /// The room between two parts, side by side or one above the other.
    void set_spacing(int spacing);

    /// Whether the parts stand side by side at that width.
    bool side_by_side_at(int width) const;

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    class Parts;
    Parts* parts_;
};

}  // namespace tessmark
