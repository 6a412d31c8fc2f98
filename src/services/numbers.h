#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include <QString>

#include "base/bytes.h"
#include "base/runtime_error.h"

/// How typed and stored texts become numbers, and back. The decimal mark is always the point.
namespace tessmark {

/// Whether the whole text, blanks around it aside, is a number: sign, digits, point, exponent.
bool is_numeric(const QString& text);

/// The number that the text begins with after any blanks; 0 when it begins with none.
double leading_number(const QString& text);

/// The value of a text that is a number. Throws TypeMismatch for any other.
double to_number(const QString& text);

/// The nearest whole number, a half going to the even neighbour. Throws Overflow.
std::int64_t round_half_even(double value);

/// Rounds as round_half_even does. Throws Overflow when the result does not fit `T`.
template <std::integral T>
T round_to(double value) {
    return narrow<T>(round_half_even(value));
}

/// The shortest decimal text of `value`, to 15 significant digits.
QString number_text(double value);

/// Upper-case hexadecimal, padded with zeros to at least `digits`.
QString hex_text(std::uint32_t value, int digits = 1);
/// Two hexadecimal digits a byte.
QString hex_bytes(ByteView bytes, const QString& separator = " ");

/// Device and file texts are Latin-1 bytes.
QString from_latin1(std::string_view text);
std::string to_latin1(const QString& text);

/// `MyValue`, padded on the left to at least `MyPaddedLength`.
QString Lpad(const QString& MyValue, QChar MyPadCharacter, int MyPaddedLength);

namespace Global {

/// What stands between the last "(" and the last ")"; empty when there is no such pair.
QString TextInParentheses(const QString& text);

}  // namespace Global
}  // namespace tessmark
