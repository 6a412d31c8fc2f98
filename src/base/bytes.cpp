#include "base/bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <numeric>

#include "base/runtime_error.h"

namespace tessmark {

bool ByteView::holds(std::int64_t offset, std::int64_t count) const {
    return offset >= 0 && count >= 0 && offset <= length() && count <= length() - offset;
}

bool ByteView::has_text(std::int64_t offset, std::string_view expected) const {
    const auto count = std::ssize(expected);
    return holds(offset, count) && text(offset, count) == expected;
}

ByteView ByteView::slice(std::int64_t offset, std::int64_t count) const {
    if (!holds(offset, count)) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    return bytes_.subspan(offset, count);
}

ByteView ByteView::from(std::int64_t offset) const {
    return slice(offset, offset < 0 ? 0 : length() - offset);
}

std::uint16_t ByteView::be16(std::int64_t offset) const {
    return static_cast<std::uint16_t>(number(offset, 2, ByteOrder::Big));
}

std::uint16_t ByteView::le16(std::int64_t offset) const {
    return static_cast<std::uint16_t>(number(offset, 2, ByteOrder::Little));
}

std::uint32_t ByteView::number(std::int64_t offset, int width, ByteOrder order) const {
    const ByteView field = slice(offset, width);
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value = value << 8 | field.bytes_[order == ByteOrder::Big ? i : width - 1 - i];
    }
    return value;
}

std::string ByteView::text(std::int64_t offset, std::int64_t count) const {
    const ByteView field = slice(offset, count);
    return {field.begin(), field.end()};
}

std::uint8_t ByteView::xor_sum() const {
    return std::accumulate(begin(), end(), std::uint8_t{0}, std::bit_xor<std::uint8_t>());
}

std::span<std::uint8_t> ByteEditor::field(std::int64_t offset, std::int64_t count) {
    if (!holds(offset, count)) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    return writable_.subspan(offset, count);
}

void ByteEditor::set_u8(std::int64_t offset, std::int64_t value) {
    set_number(offset, 1, ByteOrder::Big, value);
}

void ByteEditor::set_bit(std::int64_t offset, int index, bool value) {
    const int mask = 1 << index;
    set_u8(offset, value ? u8(offset) | mask : u8(offset) & ~mask);
}

void ByteEditor::set_be16(std::int64_t offset, std::int64_t value) {
    set_number(offset, 2, ByteOrder::Big, value);
}

void ByteEditor::set_le16(std::int64_t offset, std::int64_t value) {
    set_number(offset, 2, ByteOrder::Little, value);
}

void ByteEditor::set_be32(std::int64_t offset, std::int64_t value) {
    set_number(offset, 4, ByteOrder::Big, value);
}

void ByteEditor::set_le32(std::int64_t offset, std::int64_t value) {
    set_number(offset, 4, ByteOrder::Little, value);
}

void ByteEditor::set_number(std::int64_t offset, int width, ByteOrder order, std::int64_t value) {
    const auto target = field(offset, width);
    if (value < 0 || (value >> (8 * width)) != 0) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    for (int i = 0; i < width; ++i, value >>= 8) {
        target[order == ByteOrder::Little ? i : width - 1 - i] = static_cast<std::uint8_t>(value);
    }
}

void ByteEditor::set_bytes(std::int64_t offset, ByteView source) {
    const auto target = field(offset, source.length());
    if (!target.empty()) {
        std::memmove(target.data(), source.data(), target.size());
    }
}

void ByteEditor::set_text(std::int64_t offset, std::int64_t width, std::string_view text,
                          char pad) {
    fill(offset, width, static_cast<std::uint8_t>(pad));
    set_bytes(offset, bytes_of(text.substr(0, width)));
}

void ByteEditor::fill(std::int64_t offset, std::int64_t count, std::uint8_t value) {
    const auto target = field(offset, count);
    std::fill(target.begin(), target.end(), value);
}

void append(Bytes& target, ByteView tail) {
    target.insert(target.end(), tail.begin(), tail.end());
}

void append_number(Bytes& target, int width, ByteOrder order, std::int64_t value) {
    std::array<std::uint8_t, 4> buffer{};
    ByteEditor(buffer).set_number(0, width, order, value);
    append(target, ByteView(buffer).slice(0, width));
}

ByteView bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace tessmark
