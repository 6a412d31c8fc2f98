/*
 * Reads and writes numbers and texts at given places in byte records, and makes checksums and
 * repeatable filler. The get functions go through cut and the put functions through put_bytes,
 * which calls cut too, so one range check guards them all. Numbers are made low byte first and
 * reversed for big-endian.
 */
#include "simulator/octets.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>

namespace tessmark::sim {

ByteSpan cut(ByteSpan bytes, std::size_t offset, std::size_t count) {
    // Subtracting, instead of adding offset and count, cannot overflow. In a record of 10 bytes,
    // offset 8 leaves 2, so a count of 3 throws.
    if (offset > bytes.size() || count > bytes.size() - offset) {
        throw std::out_of_range("field beyond the end of its record");
    }
    return bytes.subspan(offset, count);
}

ByteSpan cut(ByteSpan bytes, std::size_t offset) {
    // An offset past the end makes this count wrap, but the other cut tests the offset first and
    // throws.
    return cut(bytes, offset, bytes.size() - offset);
}

bool begins_with(ByteSpan bytes, ByteSpan prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

Bytes copy_of(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes joined(std::initializer_list<ByteSpan> parts) {
    Bytes whole;
    for (const ByteSpan part : parts) {
        extend(whole, part);
    }
    return whole;
}

void extend(Bytes& bytes, ByteSpan tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
}

void pad_to(Bytes& bytes, std::size_t unit) {
    // With a unit of 128, 130 bytes grow to 257 / 128 * 128 = 256, and 256 stay as they are. The
    // unit must not be 0.
    bytes.resize((bytes.size() + unit - 1) / unit * unit);
}

std::uint32_t get_be(ByteSpan bytes, Field field) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : cut(bytes, field.offset, field.width)) {
        // In a field wider than four bytes, only the last four survive the shifting.
        value = (value << 8) | byte;
    }
    return value;
}

std::uint32_t get_le(ByteSpan bytes, Field field) {
    const ByteSpan digits = cut(bytes, field.offset, field.width);
    return get_be(Bytes(digits.rbegin(), digits.rend()), {0, field.width});
}

std::string get_text(ByteSpan bytes, Field field) {
    const ByteSpan text = cut(bytes, field.offset, field.width);
    return {text.begin(), text.end()};
}

void put_be(Bytes& bytes, Field field, std::uint64_t value) {
    put_bytes(bytes, field.offset, big_endian(value, field.width));
}

void put_le(Bytes& bytes, Field field, std::uint64_t value) {
    put_bytes(bytes, field.offset, little_endian(value, field.width));
}

void put_text(Bytes& bytes, Field field, std::string_view text, char pad) {
    std::string fitted(text);
    // Longer text is cut and shorter text padded, so the neighbouring fields stay untouched.
    fitted.resize(field.width, pad);
    put_bytes(bytes, field.offset, ascii(fitted));
}

void put_bytes(Bytes& bytes, std::size_t offset, ByteSpan source) {
    // Called for its range check alone, before any byte is changed.
    cut(bytes, offset, source.size());
    std::copy(source.begin(), source.end(), bytes.data() + offset);
}

Bytes big_endian(std::uint64_t value, std::size_t width) {
    Bytes bytes = little_endian(value, width);
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

Bytes little_endian(std::uint64_t value, std::size_t width) {
    Bytes bytes(width);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
    return bytes;
}

Bytes ascii(std::string_view text) {
    return {text.begin(), text.end()};
}

std::uint16_t crc_of(ByteSpan bytes) {
    constexpr unsigned kPolynomial = 0x8005;
    constexpr unsigned kTopBit = 0x8000;
    unsigned crc = 0xFFFF;
    for (const unsigned byte : bytes) {
        crc ^= byte << 8;
        for (int bit = 0; bit < 8; ++bit) {
            // Bits shifted above the lower 16 are never tested and fall away in the final cast.
            // With a zero byte, the first round turns 0xFFFF into 0xFFFE ^ 0x8005 = 0x7FFB.
            crc = (crc << 1) ^ ((crc & kTopBit) != 0 ? kPolynomial : 0);
        }
    }
    return static_cast<std::uint16_t>(crc);
}

std::uint8_t xor_of(ByteSpan bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), std::uint8_t{0},
                           std::bit_xor<std::uint8_t>());
}

Bytes noise(std::size_t count, std::string_view seed) {
    // The 1 keeps the seed off 0, which this engine would replace with 1. Seeds with equal CRCs
    // give equal bytes.
    std::minstd_rand generator(crc_of(ascii(seed)) + 1U);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(generator() >> 8);
    }
    return bytes;
}

}  // namespace tessmark::sim
