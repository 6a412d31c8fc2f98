#include "gxphost/key_area.h"

namespace tessmark {

void KeyArea::clear_user_key(EeBlock& bytes) const {
    ByteEditor(bytes).fill(offset + kDigits, kUserKeySize, kEmpty);
}

QString KeyArea::key(const EeBlock& bytes) const {
    QString text;
    for (const std::uint8_t digit : ByteView(bytes).slice(offset, kDigits)) {
        text += QString::number(digit);
    }
    return text;
}

void KeyArea::set_key(EeBlock& bytes, const QString& key) const {
    const auto is_digit = [](QChar digit) { return digit >= '0' && digit <= '9'; };
    if (key.size() != kDigits || !std::all_of(key.begin(), key.end(), is_digit)) {
        throw RuntimeError(ErrorNumber::TypeMismatch);
    }
    for (int index = 0; index < kDigits; ++index) {
        ByteEditor(bytes).set_u8(offset + index, key[index].digitValue());
    }
}

}  // namespace tessmark
