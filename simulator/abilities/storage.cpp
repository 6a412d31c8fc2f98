/*
 * Answers memory reads, bulk reads and EEPROM commands from the device's shared state. handle()
 * picks a helper by function code and passes on the parameters; any other request yields nothing,
 * so the next ability is asked. Refusals carry a code, and only the EEPROM path changes state.
 */
#include "simulator/abilities/storage.h"

namespace tessmark::sim {
namespace {

constexpr std::size_t kReadSize = 128;
constexpr std::size_t kLongestBulkRead = 0x100000;

}  // namespace

std::optional<Reply> Storage::handle(const Request& request) {
    if (request.is_function(code::kMemory)) {
        return read_memory(request.parameters());
    }
    if (request.is_function(code::kBulkRead)) {
        return read_in_bulk(request.parameters());
    }
    if (request.is_function(code::kEeprom)) {
        return eeprom(request.parameters());
    }
    return std::nullopt;
}

Reply Storage::read_memory(ByteSpan parameters) const {
    // The address width depends on the hardware family, so the expected parameter count is 4 or 5,
    // with the operation byte included.
    const std::size_t width = state().hardware.family == Family::Older ? 3 : 4;
    if (parameters.size() != 1 + width) {
        return Reply::refuse(code::kWrongParameterCount);
    }
    if (parameters[0] != code::kRead) {
        return Reply::refuse(code::kOutOfRange);
    }
    return Reply::ok(state().read_memory(get_be(parameters, {1, width}), kReadSize));
}

Reply Storage::read_in_bulk(ByteSpan parameters) const {
    constexpr Field kStart{0, 4};
    constexpr Field kLastOffset{4, 4};
    // The host sends the last offset, not a length: 0 reads one byte and 0xFF reads 256. Widening
    // before the addition keeps an offset of 0xFFFFFFFF from wrapping to a count of 0 where
    // std::size_t has 64 bits.
    const std::size_t count = std::size_t{get_le(parameters, kLastOffset)} + 1;
    if (count > kLongestBulkRead) {
        return {};
    }
    return {.data = state().read_memory(get_le(parameters, kStart), count), .raw = true};
}

Reply Storage::eeprom(ByteSpan parameters) {
    const std::uint32_t operation = get_be(parameters, {0});
    const std::uint32_t block = get_be(parameters, {1});
    const ByteSpan data = cut(parameters, 2);
    const bool writes = operation == code::kWrite || operation == code::kWriteNewer;
    if (block >= State::kEepromBlocks || (!writes && operation != code::kRead)) {
        return Reply::refuse(code::kOutOfRange);
    }
    // A write must bring exactly one full block and a read no data. The block number has been
    // checked by now, so it can index the EEPROM below.
    if (data.size() != (writes ? State::kEepromBlockSize : 0)) {
        return Reply::refuse(code::kWrongParameterCount);
    }
    if (!writes) {
        return Reply::ok(state().eeprom[block]);
    }
    state().eeprom[block] = copy_of(data);
    return Reply::ok();
}

}  // namespace tessmark::sim
