#include "widgets/key_boxes.h"

#include <algorithm>

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

constexpr int kDigits = 2;
constexpr std::array<std::size_t, 2> kTopBytes{0, 4};
constexpr unsigned kHighestTopByte = 0x7F;

/// Selects its text when the user comes to it. Otherwise the first digit typed would join the "0"
/// and fill the box, and the rest of the key would land one digit out of step.
class ByteBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason) {
            selectAll();
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        selectAll();
    }
};

unsigned value_of(const QLineEdit* box) {
    return box->text().toUInt(nullptr, 16);
}

}  // namespace

KeyBoxes::KeyBoxes(const QString& name, Prompts& prompts, Range range)
    : prompts_(prompts), range_(range) {
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        auto* box = boxes_[index] = named<ByteBox>(name + QString::number(index), "0");
        box->setMaxLength(kDigits);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("00000"));
        row->addWidget(box);
        connect(box, &QLineEdit::textEdited, this, [this, index] { edited(index); });
    }
    row->addStretch();
    setFocusProxy(boxes_.front());
}

void KeyBoxes::edited(std::size_t index) {
    QLineEdit* box = boxes_.at(index);
    if (!accept_digits(box)) {
        return;
    }
    const int cursor = box->cursorPosition();
    box->setText(box->text().toUpper());
    box->setCursorPosition(cursor);
    if (box->text().size() == kDigits && accept_halves() && index + 1 < boxes_.size()) {
        select_text(boxes_.at(index + 1));
    }
}

bool KeyBoxes::accept_digits(QLineEdit* box) {
    const bool accepted = is_hex_pair(box->text());
    if (!accepted) {
        refuse(box, {GetString(Text::EnterValidHexValue)});
    }
    return accepted;
}

bool KeyBoxes::accept_halves() {
    for (const std::size_t index : kTopBytes) {
        if (range_ == Range::PositiveHalves && value_of(boxes_.at(index)) > kHighestTopByte) {
            refuse(boxes_.at(index), {GetString(Text::EnterValueUpTo7F), Icon::Critical});
            return false;
        }
    }
    return true;
}

void KeyBoxes::refuse(QLineEdit* box, const Message& message) {
    box->setText("0");
    select_text(box);
    prompts_.ask(message);
}

std::optional<KeyBoxes::Key> KeyBoxes::key(const Message& when_empty) {
    for (QLineEdit* box : boxes_) {
        if (box->text().isEmpty()) {
            box->setFocus();
            prompts_.ask(when_empty);
            return std::nullopt;
        }
        if (!accept_digits(box)) {
            return std::nullopt;
        }
    }
    if (!accept_halves()) {
        return std::nullopt;
    }
    Key key{};
    std::transform(boxes_.begin(), boxes_.end(), key.begin(), value_of);
    return key;
}

void KeyBoxes::set_key(const Key& key) {
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        boxes_[index]->setText(hex_text(key[index], kDigits));
    }
}

}  // namespace tessmark
