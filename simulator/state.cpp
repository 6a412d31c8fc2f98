#include "simulator/state.h"

#include <algorithm>

#include "simulator/installation.h"
#include "simulator/layouts.h"
#include "simulator/samples/samples.h"

namespace tessmark::sim {
namespace {

constexpr std::uint8_t kStandardSecurity = 2;

DatasetFacts facts_of_parameters(const Bytes& block) {
    namespace field = layout::parameters;
    DatasetFacts facts{get_text(block, field::kCode), get_be(block, field::kMultiplier)};
    const std::size_t channels = get_be(block, field::kHighestChannel);
    for (std::size_t i = 0; i < std::min(channels, layout::kChannels); ++i) {
        facts.values.push_back(get_be(block, field::kValue.at(i)));
        facts.security.push_back(kStandardSecurity);
    }
    return facts;
}

DatasetFacts facts_of_table(const Bytes& table) {
    namespace field = layout::table;
    DatasetFacts facts{get_text(table, field::kCountry) + get_text(table, field::kCodeTail),
                       get_be(table, field::kMultiplier)};
    const Field value = facts.multiplier != 0 ? field::kValue : field::kFullValue;
    const std::size_t channels = get_le(table, field::kHighestChannel);
    for (std::size_t i = 0; i < std::min(channels, layout::kChannels); ++i) {
        facts.values.push_back(get_le(table, value.at(i)));
        facts.security.push_back(get_le(table, field::kSecurity.at(i)));
    }
    return facts;
}

/// Lays `value`, which belongs at `address`, over `bytes`, which were read at `start`.
void overlay(Bytes& bytes, std::uint32_t start, std::uint32_t address, ByteSpan value) {
    for (const std::uint8_t byte : value) {
        if (const std::uint32_t offset = address++ - start; offset < bytes.size()) {
            bytes[offset] = byte;
        }
    }
}

}  // namespace

State::State(const Options& options)
    : hardware(options.model, options.unit_code),
      address(options.address),
      serial_number(options.serial_number),
      serial_command(options.serial_command) {
    eeprom.fill(Bytes(kEepromBlockSize, kErased));
    const samples::Firmware version{
        options.firmware_version != 0 ? options.firmware_version : hardware.factory_version,
        options.interface};
    const samples::Currency currency = samples::factory_currency();
    firmware = samples::firmware_text(hardware, version);
    switch (hardware.family) {
    case Family::Older:
        memory.write(layout::older_memory::kMagHead, Bytes{hardware.unit_code});
        install(*this, samples::cr3(hardware, currency));
        break;
    case Family::Newer:
        memory.mirror(layout::newer_memory::kFaceAreaMirror, layout::newer_memory::kFaceAreaSize,
                      layout::newer_memory::kDataset);
        install(*this, samples::cr5(hardware, currency));
        break;
    case Family::Table:
        features = kBaudFromHeader;
        install(*this, samples::zt1(hardware, version, currency));
        break;
    }
}

Bytes State::read_memory(std::uint32_t start, std::size_t count) const {
    Bytes bytes = memory.read(start, count);
    if (hardware.family == Family::Older) {
        namespace place = layout::older_memory;
        overlay(bytes, start, place::kAddress, Bytes{address});
        overlay(bytes, start, place::kFirmwareText, ascii(firmware));
        overlay(bytes, start, place::kSerialNumber, little_endian(serial_number, 4));
    }
    return bytes;
}

DatasetFacts State::dataset() const {
    if (hardware.family == Family::Table) {
        return facts_of_table(memory.read(layout::table_memory::kDataset, layout::kPageSize));
    }
    const std::uint32_t start = hardware.family == Family::Older
                                    ? layout::older_memory::kParameters
                                    : layout::newer_memory::kParameters;
    return facts_of_parameters(memory.read(start, layout::parameters::kSize));
}

std::string State::version_digits() const {
    return get_text(ascii(firmware), {hardware.text_prefix.size(), 3});
}

}  // namespace tessmark::sim
