#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/hardware.h"
#include "simulator/memory.h"
#include "simulator/octets.h"
#include "simulator/options.h"

namespace tessmark::sim {

/// What a validator knows of the dataset that it holds.
struct DatasetFacts {
    std::string code;
    std::uint32_t multiplier = 0;       ///< 0 where the values are full values.
    std::vector<std::uint32_t> values;  ///< From channel 1 to the highest in use.
    Bytes security;                     ///< One byte for each value.
};

/// What all abilities of a validator share. Tests may change any of it.
struct State {
    static constexpr std::size_t kEepromBlocks = 32;
    static constexpr std::size_t kEepromBlockSize = 64;
    /// Feature bit: the download header sets the baud rate of the transfer.
    static constexpr std::uint8_t kBaudFromHeader = 0x01;

    /// A validator with the factory's firmware and dataset installed.
    explicit State(const Options& options);

    /// Memory as the host sees it: with the identity of an older validator in its place.
    Bytes read_memory(std::uint32_t start, std::size_t count) const;
    /// Read from memory at each call, so that it follows whatever changes the options.
    DatasetFacts dataset() const;
    /// The three version digits of the firmware text.
    std::string version_digits() const;

    Hardware hardware;
    std::uint8_t address;
    std::uint32_t serial_number;
    bool serial_command;   ///< Whether GXP 0x0C is known.
    std::string firmware;  ///< The full firmware text.
    Memory memory;
    std::array<Bytes, kEepromBlocks> eeprom;

    std::uint8_t flash_type = 1;
    std::uint8_t features = 0;
    std::uint16_t block_size = 4096;  ///< Of the data part of a fast download.
    int highest_baud = 112500;        ///< Above it, the baud command is refused.

    bool software_error = false;  ///< The flash holds no complete firmware and dataset.
    bool reset_unreported = true;
    bool enabled = false;
    std::uint16_t open_channels = 0;  ///< Bit 0 is channel 1.
};

}  // namespace tessmark::sim
