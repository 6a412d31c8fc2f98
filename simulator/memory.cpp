/*
 * Keeps the address space as 4096-byte pages that come into being when first written. read and
 * write walk a range in runs: resolve follows the mirrors and ends a run at a page or mirror edge,
 * so that it can be copied in one piece.
 */
#include "simulator/memory.h"

#include <algorithm>

namespace tessmark::sim {
namespace {

constexpr std::uint32_t kPage = 4096;

}  // namespace

Bytes Memory::read(std::uint32_t address, std::size_t count) const {
    Bytes bytes(count, kErased);
    for (std::size_t done = 0; done < count;) {
        const Run run = resolve(address + done, count - done);
        if (const auto page = pages_.find(run.page); page != pages_.end()) {
            std::copy_n(&page->second[run.offset], run.size, &bytes[done]);
        }
        done += run.size;
    }
    return bytes;
}

void Memory::write(std::uint32_t address, ByteSpan bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const Run run = resolve(address + done, bytes.size() - done);
        Bytes& page = pages_.try_emplace(run.page, kPage, kErased).first->second;
        std::copy_n(&bytes[done], run.size, &page[run.offset]);
        done += run.size;
    }
}

void Memory::erase(std::uint32_t address, std::size_t count) {
    write(address, Bytes(count, kErased));
}

void Memory::mirror(std::uint32_t address, std::uint32_t size, std::uint32_t target) {
    mirrors_.push_back({address, size, target});
}

Memory::Run Memory::resolve(std::uint32_t address, std::size_t wanted) const {
    for (const Mirror& mirror : mirrors_) {
        // Below the mirror the subtraction wraps to a huge number, so one comparison tests both
        // ends. With a mirror of 0x2000 bytes at 0x8000, address 0x9000 gives 0x1000 and 0x7000
        // gives 0xFFFFF000.
        if (const std::uint32_t inside = address - mirror.address; inside < mirror.size) {
            wanted = std::min<std::size_t>(wanted, mirror.size - inside);
            address = mirror.target + inside;
            break;
        }
        if (mirror.size != 0) {
            // The run must stop where a mirror begins, since the cells from there on lie
            // elsewhere.
            wanted = std::min<std::size_t>(wanted, mirror.address - address);
        }
    }
    const std::uint32_t offset = address % kPage;
    return {address / kPage, offset, std::min<std::size_t>(wanted, kPage - offset)};
}

}  // namespace tessmark::sim
