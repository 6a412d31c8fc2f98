#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "simulator/octets.h"

namespace tessmark::sim {

inline constexpr std::uint8_t kErased = 0xFF;

/// A sparse 32-bit address space. What was never written reads as erased flash.
class Memory {
public:
    Bytes read(std::uint32_t address, std::size_t count) const;
    void write(std::uint32_t address, ByteSpan bytes);
    void erase(std::uint32_t address, std::size_t count);
    /// Makes the `size` bytes at `target` appear at `address` too.
    void mirror(std::uint32_t address, std::uint32_t size, std::uint32_t target);

private:
    struct Mirror {
        std::uint32_t address;
        std::uint32_t size;
        std::uint32_t target;
    };

    /// Cells that follow one another within one page.
    struct Run {
        std::uint32_t page;
        std::uint32_t offset;
        std::size_t size;
    };

    /// Where `address` leads, and for how many of the `wanted` bytes.
    Run resolve(std::uint32_t address, std::size_t wanted) const;

    std::map<std::uint32_t, Bytes> pages_;
    std::vector<Mirror> mirrors_;
};

}  // namespace tessmark::sim
