#pragma once

#include <QWidget>

class QLineEdit;

namespace tessmark::zr {

/// A pair of arrows that steps the number in a box, from 0 to `highest`, as if it had been typed.
/// The arrows' object names are `name` followed by "Up" and "Down".
class UpDown : public QWidget {
public:
    UpDown(const QString& name, QLineEdit* box, int step, int highest);
};

/// Replaces the text of a box as typing does, so that its checks run.
void enter_text(QLineEdit* box, const QString& text);

}  // namespace tessmark::zr
