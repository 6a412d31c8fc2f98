#include "deslib/kryvol.h"

#include <bit>
#include <cstddef>
#include <span>
#include <utility>

#include "deslib/des_tables.h"

static_assert(sizeof(DesBlockContext) == 144 && offsetof(DesBlockContext, block) == 136);

namespace {

using namespace tessmark::des;

constexpr std::size_t kRounds = kRotations.size();
constexpr std::uint32_t kGroupMask = 0x3F;
constexpr int kKeyHalfBits = 28;

/// The bits of a `width`-bit value that `table` names, the first of them most significant.
constexpr std::uint64_t select_bits(std::uint64_t value, int width,
                                    std::span<const std::uint8_t> table) {
    std::uint64_t result = 0;
    for (const std::uint8_t position : table) {
        result = result << 1 | (value >> (width - position) & 1);
    }
    return result;
}

/// Each S-box followed by the permutation P, indexed by the box's six input bits.
constexpr auto kMergedBoxes = [] {
    std::array<std::array<std::uint32_t, 64>, 8> merged{};
    for (unsigned box = 0; box < merged.size(); ++box) {
        for (unsigned input = 0; input <= kGroupMask; ++input) {
            const unsigned row = (input >> 4 & 2) | (input & 1);
            const unsigned column = input >> 1 & 0xF;
            const std::uint64_t output = kSBoxes[box][row * 16 + column];
            merged[box][input] =
                static_cast<std::uint32_t>(select_bits(output << (28 - 4 * box), 32, kPermutation));
        }
    }
    return merged;
}();

struct Halves {
    std::uint32_t left;
    std::uint32_t right;
};

std::uint64_t load(std::span<const std::uint8_t, 8> bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

void store(std::uint64_t value, std::span<std::uint8_t, 8> bytes) {
    for (std::uint8_t& byte : bytes) {
        value = std::rotl(value, 8);
        byte = static_cast<std::uint8_t>(value);
    }
}

/// Swaps the bits `mask << shift` of `high` with the bits `mask` of `low`.
void exchange(std::uint32_t& high, std::uint32_t& low, int shift, std::uint32_t mask) {
    const std::uint32_t difference = (high >> shift ^ low) & mask;
    low ^= difference;
    high ^= difference << shift;
}

void initial_permutation(Halves& block) {
    exchange(block.left, block.right, 4, 0x0F0F0F0F);
    exchange(block.left, block.right, 16, 0x0000FFFF);
    exchange(block.right, block.left, 2, 0x33333333);
    exchange(block.right, block.left, 8, 0x00FF00FF);
    exchange(block.left, block.right, 1, 0x55555555);
}

void final_permutation(Halves& block) {
    exchange(block.left, block.right, 1, 0x55555555);
    exchange(block.right, block.left, 8, 0x00FF00FF);
    exchange(block.right, block.left, 2, 0x33333333);
    exchange(block.left, block.right, 16, 0x0000FFFF);
    exchange(block.left, block.right, 4, 0x0F0F0F0F);
}

/// Looks up the four groups of a word in every second box from `first`.
std::uint32_t substitute(std::uint32_t groups, std::size_t first) {
    return kMergedBoxes[first][groups >> 24 & kGroupMask] |
           kMergedBoxes[first + 2][groups >> 16 & kGroupMask] |
           kMergedBoxes[first + 4][groups >> 8 & kGroupMask] |
           kMergedBoxes[first + 6][groups & kGroupMask];
}

/// The expansion E is a rotation, since the inputs of every second box lie eight bits apart.
std::uint32_t cipher_function(std::uint32_t half, const std::uint32_t* subkey) {
    return substitute(std::rotr(half, 3) ^ subkey[0], 0) |
           substitute(std::rotl(half, 1) ^ subkey[1], 1);
}

template <std::size_t... Round>
void run_rounds(Halves& block, const std::uint32_t* subkeys, std::index_sequence<Round...>) {
    ((block = {block.right, block.left ^ cipher_function(block.right, subkeys + 2 * Round)}), ...);
    std::swap(block.left, block.right);
}

std::uint64_t rotated_key_half(std::uint64_t bits, int count) {
    constexpr std::uint64_t kMask = (1U << kKeyHalfBits) - 1;
    bits &= kMask;
    return (bits << count | bits >> (kKeyHalfBits - count)) & kMask;
}

/// Every second 6-bit group of a 48-bit subkey from `first`, a byte each.
std::uint32_t packed_groups(std::uint64_t subkey, int first) {
    std::uint32_t word = 0;
    for (int group = first; group < 8; group += 2) {
        word = word << 8 | static_cast<std::uint32_t>(subkey >> (42 - 6 * group) & kGroupMask);
    }
    return word;
}

}  // namespace

int32_t desKeyGen(DesBlockContext* context, const int32_t* mode) {
    const std::uint64_t key = select_bits(load(context->key), 64, kPermutedChoice1);
    for (std::size_t round = 0; round < kRounds; ++round) {
        const int count = kRotations[*mode == DES_MODE_ENCRYPT ? round : kRounds - 1 - round];
        const std::uint64_t rotated = rotated_key_half(key >> kKeyHalfBits, count) << kKeyHalfBits |
                                      rotated_key_half(key, count);
        const std::uint64_t subkey = select_bits(rotated, 2 * kKeyHalfBits, kPermutedChoice2);
        context->subkeys[2 * round] = packed_groups(subkey, 0);
        context->subkeys[2 * round + 1] = packed_groups(subkey, 1);
    }
    return 1;
}

uint8_t desEnc(DesBlockContext* context) {
    const std::uint64_t input = load(context->block);
    Halves block{static_cast<std::uint32_t>(input >> 32), static_cast<std::uint32_t>(input)};
    initial_permutation(block);
    run_rounds(block, context->subkeys, std::make_index_sequence<kRounds>());
    final_permutation(block);
    store(std::uint64_t{block.left} << 32 | block.right, context->block);
    return 1;
}
