#pragma once

#include <cstdint>

/// The GXP codes that the core of the simulator knows. An ability names its further codes itself.
namespace tessmark::sim::code {

// Commands.
inline constexpr std::uint8_t kReset = 0x01;
inline constexpr std::uint8_t kSetInhibits = 0x02;
inline constexpr std::uint8_t kSetupRequest = 0x05;
inline constexpr std::uint8_t kPoll = 0x07;
inline constexpr std::uint8_t kDisable = 0x09;
inline constexpr std::uint8_t kEnable = 0x0A;
inline constexpr std::uint8_t kProgram = 0x0B;
inline constexpr std::uint8_t kSerialNumber = 0x0C;
inline constexpr std::uint8_t kSync = 0x11;
inline constexpr std::uint8_t kProgramStatus = 0x16;
inline constexpr std::uint8_t kExpansion = 0x30;

// Groups of the expansion command.
inline constexpr std::uint8_t kEngineering = 0x05;
inline constexpr std::uint8_t kEncryptedPath = 0x07;

// Functions of those groups.
inline constexpr std::uint8_t kEeprom = 0x06;
inline constexpr std::uint8_t kMemory = 0x15;
inline constexpr std::uint8_t kDatasetCode = 0x16;
inline constexpr std::uint8_t kBaud = 0x20;
inline constexpr std::uint8_t kUnitNumber = 0x21;
inline constexpr std::uint8_t kAddress = 0x36;
inline constexpr std::uint8_t kUnitCode = 0x39;
inline constexpr std::uint8_t kKeyProtection = 0x3C;
inline constexpr std::uint8_t kFlashType = 0x3E;
inline constexpr std::uint8_t kMagHead = 0x3F;
inline constexpr std::uint8_t kRamSupport = 0x41;
inline constexpr std::uint8_t kFullFirmware = 0x44;
inline constexpr std::uint8_t kFeatures = 0x74;
inline constexpr std::uint8_t kBulkRead = 0x78;

// First parameter of a function that can read and write.
inline constexpr std::uint8_t kRead = 0x01;
inline constexpr std::uint8_t kWrite = 0x11;
inline constexpr std::uint8_t kWriteNewer = 0x12;

// Generic replies.
inline constexpr std::uint8_t kOk = 0xF0;
inline constexpr std::uint8_t kUnknownCommand = 0xF2;
inline constexpr std::uint8_t kWrongParameterCount = 0xF3;
inline constexpr std::uint8_t kOutOfRange = 0xF4;
inline constexpr std::uint8_t kCannotProcess = 0xF5;
inline constexpr std::uint8_t kSoftwareError = 0xF6;
inline constexpr std::uint8_t kFail = 0xF8;
inline constexpr std::uint8_t kHeaderRefused = 0xF9;
inline constexpr std::uint8_t kKeyNotSet = 0xFA;

// Poll events.
inline constexpr std::uint8_t kEventDisabled = 0xE8;
inline constexpr std::uint8_t kEventReset = 0xF1;

}  // namespace tessmark::sim::code
