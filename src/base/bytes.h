#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessmark {

using Bytes = std::vector<std::uint8_t>;

enum class ByteOrder { Big, Little };

/// A read-only window on bytes that came from a file or a device. It does not own them.
/// Every access is checked and throws RuntimeError OutOfRange. Offsets are signed 64-bit, so that
/// sums and differences of outside values cannot wrap into range.
class ByteView {
public:
    ByteView() = default;
    ByteView(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    /// Views any contiguous bytes: a vector, an array or a span.
    template <class Range>
    requires std::is_convertible_v<const Range&, std::span<const std::uint8_t>> ByteView(
        const Range& bytes)
        : bytes_(bytes) {}

    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    std::int64_t length() const { return static_cast<std::int64_t>(bytes_.size()); }
    bool empty() const { return bytes_.empty(); }
    auto begin() const { return bytes_.begin(); }
    auto end() const { return bytes_.end(); }

    /// Whether `count` bytes exist at `offset`.
    bool holds(std::int64_t offset, std::int64_t count) const;
    /// Whether exactly `expected` stands at `offset`. False, not an error, beyond the end.
    bool has_text(std::int64_t offset, std::string_view expected) const;

    ByteView slice(std::int64_t offset, std::int64_t count) const;
    ByteView from(std::int64_t offset) const;
    Bytes to_bytes() const { return {begin(), end()}; }

    std::uint8_t u8(std::int64_t offset) const { return *slice(offset, 1).data(); }
    std::uint8_t operator[](std::int64_t offset) const { return u8(offset); }
    bool bit(std::int64_t offset, int index) const { return ((u8(offset) >> index) & 1) != 0; }
    std::uint16_t be16(std::int64_t offset) const;
    std::uint16_t le16(std::int64_t offset) const;
    std::uint32_t be32(std::int64_t offset) const { return number(offset, 4, ByteOrder::Big); }
    std::uint32_t le32(std::int64_t offset) const { return number(offset, 4, ByteOrder::Little); }
    /// An unsigned number of 1 to 4 bytes.
    std::uint32_t number(std::int64_t offset, int width, ByteOrder order) const;
    /// `count` bytes as Latin-1 text, zero bytes included.
    std::string text(std::int64_t offset, std::int64_t count) const;

    std::uint8_t xor_sum() const;

private:
    std::span<const std::uint8_t> bytes_;
};

/// A ByteView that can also write. A value that does not fit its field throws RuntimeError
/// Overflow, and a write that throws has changed nothing.
class ByteEditor : public ByteView {
public:
    ByteEditor(std::span<std::uint8_t> bytes) : ByteView(bytes), writable_(bytes) {}
    ByteEditor(Bytes& bytes) : ByteEditor(std::span(bytes)) {}

    void set_u8(std::int64_t offset, std::int64_t value);
    void set_bit(std::int64_t offset, int index, bool value);
    void set_be16(std::int64_t offset, std::int64_t value);
    void set_le16(std::int64_t offset, std::int64_t value);
    void set_be32(std::int64_t offset, std::int64_t value);
    void set_le32(std::int64_t offset, std::int64_t value);
    void set_number(std::int64_t offset, int width, ByteOrder order, std::int64_t value);
    void set_bytes(std::int64_t offset, ByteView source);
    /// Fills a field of `width` bytes with `text`, cut or padded on the right to fit.
    void set_text(std::int64_t offset, std::int64_t width, std::string_view text, char pad = ' ');
    void fill(std::int64_t offset, std::int64_t count, std::uint8_t value);

private:
    std::span<std::uint8_t> field(std::int64_t offset, std::int64_t count);

    std::span<std::uint8_t> writable_;
};

void append(Bytes& target, ByteView tail);
/// Appends an unsigned number of 1 to 4 bytes. Throws Overflow when it does not fit.
void append_number(Bytes& target, int width, ByteOrder order, std::int64_t value);

/// The bytes of a Latin-1 text.
ByteView bytes_of(std::string_view text);

}  // namespace tessmark
