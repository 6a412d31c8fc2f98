#include "simulator/abilities/older_options.h"

#include "simulator/layouts.h"

namespace tessmark::sim {
namespace {

namespace memory = layout::older_memory;

constexpr std::uint8_t kEndWrite = 0x14;
constexpr std::uint8_t kStartWrite = 0x22;
constexpr std::uint8_t kWriteBlock = 0x23;

constexpr std::uint32_t kBlockSize = layout::older_file::kBlockSize;
constexpr std::uint32_t kMostFaceBlocks = 64;

enum Area : std::uint8_t { kSettingsArea = 0, kParameterArea = 1, kFaceArea = 2 };

std::optional<std::uint32_t> address_of(std::uint32_t area, std::uint32_t block) {
    if (area == kSettingsArea && block == 1) {
        return memory::kSettings;
    }
    if (area == kParameterArea && block < layout::parameters::kSize / kBlockSize) {
        return memory::kParameters + block * kBlockSize;
    }
    if (area == kFaceArea && block >= 1 && block <= kMostFaceBlocks) {
        return memory::kParameters - block * kBlockSize;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Reply> OlderOptions::handle(const Request& request) {
    if (request.is_function(kStartWrite)) {
        blocks_.clear();
        write_ = Write::Open;
        return Reply::ok();
    }
    if (request.is_function(kWriteBlock) || request.is_function(kEndWrite)) {
        if (write_ != Write::Open) {
            return Reply::refuse(code::kCannotProcess);
        }
        if (request.is_function(kWriteBlock)) {
            return take_block(request.parameters());
        }
        write_ = Write::Ended;
        return Reply::ok();
    }
    if (request.begins({code::kExpansion, code::kEngineering, code::kMagHead, code::kWrite})) {
        state().memory.write(memory::kMagHead, cut(request.parameters(), 1, 1));
        return Reply::ok();
    }
    if (request.is({code::kReset}) && write_ == Write::Ended) {
        commit();
    }
    return std::nullopt;
}

void OlderOptions::on_reset() {
    write_ = Write::None;
    blocks_.clear();
}

Reply OlderOptions::take_block(ByteSpan parameters) {
    const ByteSpan data = cut(parameters, 2);
    if (data.size() != kBlockSize) {
        return Reply::refuse(code::kWrongParameterCount);
    }
    const auto address = address_of(parameters[0], parameters[1]);
    if (!address) {
        return Reply::refuse(code::kOutOfRange);
    }
    blocks_[*address] = copy_of(data);
    return Reply::ok();
}

void OlderOptions::commit() {
    for (const auto& [address, bytes] : blocks_) {
        state().memory.write(address, bytes);
    }
    // The settings block holds the validator's identity, so a careless write destroys it.
    if (const auto settings = blocks_.find(memory::kSettings); settings != blocks_.end()) {
        state().firmware = get_text(settings->second, {memory::kFirmwareText - memory::kSettings,
                                                       layout::older_file::kFirmwareText.width});
        state().serial_number =
            get_le(settings->second, {memory::kSerialNumber - memory::kSettings, 4});
    }
}

}  // namespace tessmark::sim
