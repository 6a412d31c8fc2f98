#include "services/numbers.h"

#include <cmath>

#include <QRegularExpression>

namespace tessmark {
namespace {

QRegularExpressionMatch match_leading_number(const QString& text) {
    static const QRegularExpression kNumber(
        R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)\s*)");
    return kNumber.match(text);
}

}  // namespace

bool is_numeric(const QString& text) {
    const auto match = match_leading_number(text);
    return match.hasMatch() && match.capturedLength() == text.size();
}

double leading_number(const QString& text) {
    return match_leading_number(text).captured(1).toDouble();
}

double to_number(const QString& text) {
    if (!is_numeric(text)) {
        throw RuntimeError(ErrorNumber::TypeMismatch);
    }
    return leading_number(text);
}

std::int64_t round_half_even(double value) {
    constexpr double kLimit = 0x1p62;
    if (std::isnan(value) || std::abs(value) > kLimit) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    return std::llrint(value);
}

QString number_text(double value) {
    return QString::number(value, 'g', 15);
}

QString hex_text(std::uint32_t value, int digits) {
    return Lpad(QString::number(value, 16).toUpper(), '0', digits);
}

QString hex_bytes(ByteView bytes, const QString& separator) {
    QStringList pairs;
    for (const std::uint8_t byte : bytes) {
        pairs << hex_text(byte, 2);
    }
    return pairs.join(separator);
}

QString from_latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), std::ssize(text));
}

std::string to_latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

QString Lpad(const QString& MyValue, QChar MyPadCharacter, int MyPaddedLength) {
    return MyValue.rightJustified(MyPaddedLength, MyPadCharacter);
}

QString Global::TextInParentheses(const QString& text) {
    const auto open = text.lastIndexOf('(');
    const auto close = text.lastIndexOf(')');
    return open < 0 || close < open ? QString() : text.mid(open + 1, close - open - 1);
}

}  // namespace tessmark
