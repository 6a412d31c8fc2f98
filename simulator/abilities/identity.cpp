#include "simulator/abilities/identity.h"

#include <algorithm>

#include "simulator/layouts.h"

namespace tessmark::sim {
namespace {

constexpr std::uint8_t kNoteValidator = 0;
constexpr std::uint32_t kCentsPerUnit = 100;
constexpr std::uint8_t kProtocolVersion = 4;
constexpr std::size_t kCountryLength = 3;

}  // namespace

std::optional<Reply> Identity::handle(const Request& request) {
    if (request.is({code::kSetupRequest})) {
        return setup();
    }
    if (request.is({code::kSerialNumber}) && !state().serial_command) {
        return Reply::refuse(code::kUnknownCommand);
    }
    if (request.is({code::kSerialNumber}) || request.is_function(code::kUnitNumber)) {
        return Reply::ok(big_endian(state().serial_number, 4));
    }
    if (request.is_function(code::kDatasetCode)) {
        return Reply::ok(ascii(state().dataset().code));
    }
    if (request.is_function(code::kKeyProtection)) {
        return Reply::ok();
    }
    return state().hardware.family == Family::Older ? answer_as_older(request)
                                                    : answer_as_newer(request);
}

std::optional<Reply> Identity::answer_as_older(const Request& request) const {
    // The unit code of an older validator is the kind of its head.
    if (request.is_function(code::kUnitCode) ||
        request.is({code::kExpansion, code::kEngineering, code::kMagHead, code::kRead})) {
        return Reply::ok(state().read_memory(layout::older_memory::kMagHead, 1));
    }
    if (request.is_function(code::kFlashType)) {
        return Reply::ok(Bytes{state().flash_type});
    }
    if (request.is_function(code::kRamSupport)) {
        return Reply::ok();
    }
    return std::nullopt;
}

std::optional<Reply> Identity::answer_as_newer(const Request& request) const {
    if (request.is_function(code::kFullFirmware) ||
        request.is_function(code::kFullFirmware, code::kEncryptedPath)) {
        return Reply::ok(ascii(state().firmware));
    }
    if (request.is_function(code::kDatasetCode, code::kEncryptedPath)) {
        return Reply::ok(ascii(state().dataset().code));
    }
    if (request.is_function(code::kUnitCode)) {
        return Reply::ok(Bytes{state().hardware.unit_code});
    }
    if (request.is_function(code::kFeatures)) {
        return Reply::ok(Bytes{state().features});
    }
    return std::nullopt;
}

Reply Identity::setup() const {
    const DatasetFacts dataset = state().dataset();
    Bytes values;
    for (const std::uint32_t value : dataset.values) {
        values.push_back(std::min<std::uint32_t>(value, UINT8_MAX));
    }
    return Reply::ok(joined({
        Bytes{kNoteValidator},
        ascii("0" + state().version_digits()),
        ascii(dataset.code.substr(0, kCountryLength)),
        big_endian(dataset.multiplier, 3),
        big_endian(values.size(), 1),
        values,
        dataset.security,
        big_endian(kCentsPerUnit, 3),
        Bytes{kProtocolVersion},
    }));
}

}  // namespace tessmark::sim
