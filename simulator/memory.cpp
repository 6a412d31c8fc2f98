#include "simulator/memory.h"

namespace tessmark::sim {
namespace {

constexpr std::uint32_t kPage = 4096;

}  // namespace

Bytes Memory::read(std::uint32_t address, std::size_t count) const {
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) {
        const std::uint32_t cell = resolve(address++);
        const auto page = pages_.find(cell / kPage);
        byte = page == pages_.end() ? kErased : page->second[cell % kPage];
    }
    return bytes;
}

void Memory::write(std::uint32_t address, ByteSpan bytes) {
    for (const std::uint8_t byte : bytes) {
        const std::uint32_t cell = resolve(address++);
        pages_.try_emplace(cell / kPage, kPage, kErased).first->second[cell % kPage] = byte;
    }
}

void Memory::erase(std::uint32_t address, std::size_t count) {
    write(address, Bytes(count, kErased));
}

void Memory::mirror(std::uint32_t address, std::uint32_t size, std::uint32_t target) {
    mirrors_.push_back({address, size, target});
}

std::uint32_t Memory::resolve(std::uint32_t address) const {
    for (const Mirror& mirror : mirrors_) {
        if (address - mirror.address < mirror.size) {
            return address - mirror.address + mirror.target;
        }
    }
    return address;
}

}  // namespace tessmark::sim
