#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The simulator's own byte handling. It is deliberately apart from the program's, so that a
/// mistake on one side of the line cannot cancel a mistake on the other.
/// Every access beyond the end throws std::out_of_range.
namespace tessmark::sim {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Where a number or a text lies in a record.
struct Field {
    std::size_t offset;
    std::size_t width = 1;

    /// The same field of element `index` of an array.
    constexpr Field at(std::size_t index, std::size_t stride) const {
        return {offset + index * stride, width};
    }
    constexpr Field at(std::size_t index) const { return at(index, width); }
};

ByteSpan cut(ByteSpan bytes, std::size_t offset, std::size_t count);
ByteSpan cut(ByteSpan bytes, std::size_t offset);
bool begins_with(ByteSpan bytes, ByteSpan prefix);
Bytes copy_of(ByteSpan bytes);
Bytes joined(std::initializer_list<ByteSpan> parts);
void extend(Bytes& bytes, ByteSpan tail);
/// Grows `bytes` with zeros to a multiple of `unit`.
void pad_to(Bytes& bytes, std::size_t unit);

std::uint32_t get_be(ByteSpan bytes, Field field);
std::uint32_t get_le(ByteSpan bytes, Field field);
std::string get_text(ByteSpan bytes, Field field);

void put_be(Bytes& bytes, Field field, std::uint64_t value);
void put_le(Bytes& bytes, Field field, std::uint64_t value);
void put_text(Bytes& bytes, Field field, std::string_view text, char pad = ' ');
void put_bytes(Bytes& bytes, std::size_t offset, ByteSpan source);

Bytes big_endian(std::uint64_t value, std::size_t width);
Bytes little_endian(std::uint64_t value, std::size_t width);
Bytes ascii(std::string_view text);

/// CRC-16 with polynomial 0x8005 and seed 0xFFFF, as in packets and files.
std::uint16_t crc_of(ByteSpan bytes);
std::uint8_t xor_of(ByteSpan bytes);

/// Bytes that look random and are the same for the same `seed`.
Bytes noise(std::size_t count, std::string_view seed);

}  // namespace tessmark::sim
