#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"

/// The vocabulary of GXP. Numbers in parameters go most significant byte first unless noted.
namespace tessmark::gxp {

inline constexpr int kDefaultBaud = 9600;
/// The most data bytes that one packet carries.
inline constexpr int kMaxDataLength = 250;

// A validator can be given an address from 0 up to the first of these, or between the other two.
inline constexpr int kHighestLowAddress = 1;
inline constexpr int kFirstBusAddress = 80;
inline constexpr int kLastBusAddress = 95;

/// The first data byte of a request.
enum class Command : std::uint8_t {
    Reset = 0x01,
    SetInhibits = 0x02,  ///< Two channel masks.
    DisplayOn = 0x03,
    DisplayOff = 0x04,
    SetupRequest = 0x05,
    HostProtocol = 0x06,
    Poll = 0x07,  ///< The reply carries Events.
    RejectNote = 0x08,
    Disable = 0x09,
    Enable = 0x0A,
    Program = 0x0B,  ///< A ProgramKind. The header or the blocks follow as further requests.
    SerialNumber = 0x0C,
    UnitData = 0x0D,
    ChannelValueData = 0x0E,
    ChannelSecurityData = 0x0F,
    ChannelReteachData = 0x10,
    Sync = 0x11,
    ProgramStatus = 0x16,
    LastReject = 0x17,
    Hold = 0x18,
    EnableProtocolVersionEvents = 0x19,
    GetBarcodeConfig = 0x23,
    SetBarcodeConfig = 0x24,
    SetBarcodeInhibit = 0x26,
    GetBarcodeData = 0x27,
    Expansion = 0x30,  ///< A Group and one of its functions.
    // The key exchange. Each carries 8 bytes, least significant first.
    SetGenerator = 0x4A,
    SetModulus = 0x4B,
    RequestKeyExchange = 0x4C,
};

/// The first data byte of a reply.
enum class Reply : std::uint8_t {
    Ok = 0xF0,
    SlaveReset = 0xF1,
    CommandNotKnown = 0xF2,
    WrongParameterCount = 0xF3,
    ParameterOutOfRange = 0xF4,
    CannotProcess = 0xF5,
    SoftwareError = 0xF6,
    ChecksumError = 0xF7,
    Fail = 0xF8,
    HeaderFail = 0xF9,
    KeyNotSet = 0xFA,
    Unassigned = 0xFB,
};

/// What follows the reply code of a POLL, several to a reply.
enum class Event : std::uint8_t {
    Stacking = 0xCC,
    DataReady = 0xCD,
    CalDataReady = 0xCF,
    BarcodeTicketAck = 0xD1,
    Dispensed = 0xD2,
    Floating = 0xD7,
    Floated = 0xD8,
    Dispensing = 0xDA,
    Stored = 0xDB,
    NoteClearedFront = 0xE1,
    NoteClearedCashBox = 0xE2,
    CashBoxOpen = 0xE3,
    CashBoxClosed = 0xE4,
    BarcodeValidated = 0xE5,
    FraudAttempt = 0xE6,
    StackerFull = 0xE7,
    Disabled = 0xE8,
    UnsafeJam = 0xE9,
    SafeJam = 0xEA,
    Stacked = 0xEB,
    Rejected = 0xEC,
    Rejecting = 0xED,
    Credit = 0xEE,
    NoteRead = 0xEF,
    SlaveReset = 0xF1,
};

enum class ProgramKind : std::uint8_t { Firmware = 0, Dataset = 1, NewerLayout = 3 };

enum class Group : std::uint8_t { Engineering = 0x05, Encrypted = 0x07 };

/// The functions of the engineering group.
enum class Function : std::uint8_t {
    Eeprom = 0x06,  ///< kRead + block, or kWrite or kWriteZr5Layout + block + 64 bytes.
    CalibrationData = 0x0C,
    Recalibrate = 0x0F,
    Diagnostics = 0x13,  ///< A Diagnostic.
    EndConfigWrite = 0x14,
    Memory = 0x15,  ///< See `memory_request`.
    DatasetCode = 0x16,
    CalibrationByte = 0x1F,
    SetBaud = 0x20,  ///< A BaudCode.
    FirmwareVersion = 0x21,
    StartConfigWrite = 0x22,
    WriteConfigBlock = 0x23,  ///< Area, block number and 128 bytes.
    GxpAddress = 0x36,
    UnitType = 0x39,
    KeyProtection = 0x3C,
    FlashType = 0x3E,
    MagneticSensorType = 0x3F,
    StartRamTransfer = 0x40,
    RamDownloadSupport = 0x41,
    FullFirmware = 0x44,
    ConfigTableSupport = 0x47,
    OptionByte = 0x58,
    SettingsBlock = 0x68,
    SettingsProbe = 0x69,
    ConfigTableStart = 0x71,  ///< The address comes least significant byte first.
    FeatureBits = 0x74,
    BulkRead = 0x78,  ///< Address and count, least significant byte first. The answer is unframed.
};

/// What follows Function::Diagnostics.
enum class Diagnostic : std::uint8_t {
    RunDrive = 0x01,  ///< A speed code and a direction.
    StopDrive = 0x02,
    LightAndRead = 0x05,  ///< A sensor code, a drive level, a gain and an ADC value.
    Leave = 0x06,
    Enter = 0x07,
    StackerDown = 0x0C,
    StackerUp = 0x0D,
    StopStacker = 0x0E,
    PositionSensors = 0x12,
    StartLensTest = 0x26,
    EndLensTest = 0x27,
    BezelColour = 0x44,  ///< kRead, kWrite + two values, or kSetBezelColour + three and a mode.
};

/// The functions of the encrypted group.
enum class EncryptedFunction : std::uint8_t {
    DatasetCode = 0x16,
    FullFirmware = 0x44,
    OptionTable = 0x72,  ///< kRead, or kWrite + 64 bytes.
    FixedKey = 0x81,     ///< kSetFixedKey + 8 bytes, least significant first.
};

enum class BaudCode : std::uint8_t {
    Baud9600 = 4,
    Baud28800 = 6,
    Baud62500 = 143,
    Baud112500 = 136,
};

/// The bytes of a memory address: three for a ZR3 or ZR4, and four for all others.
enum class AddressWidth : int { Older = 3, Newer = 4 };

// The byte after a function that says what to do.
inline constexpr std::uint8_t kRead = 0x01;
inline constexpr std::uint8_t kSetFixedKey = 0x02;
inline constexpr std::uint8_t kWrite = 0x11;
inline constexpr std::uint8_t kWriteZr5Layout = 0x12;
inline constexpr std::uint8_t kSetBezelColour = 0x32;

inline constexpr int kEepromBlockSize = 64;
inline constexpr int kMemoryBlockSize = 128;
inline constexpr int kOptionTableSize = 64;
/// The blocks of a packet download, of a RAM program and of a configuration write.
inline constexpr int kPacketBlockSize = 128;
/// The feature bit of a device that takes the baud rate of a download from its header.
inline constexpr std::uint8_t kFeatureHeaderBaud = 0x01;

template <class Code>
requires std::is_enum_v<Code>
constexpr std::uint8_t byte_of(Code code) {
    return static_cast<std::uint8_t>(code);
}

/// Lets a received byte be compared with a code.
constexpr bool operator==(std::uint8_t byte, Reply reply) {
    return byte == byte_of(reply);
}

constexpr bool operator==(std::uint8_t byte, Command command) {
    return byte == byte_of(command);
}

constexpr bool operator==(std::uint8_t byte, Event event) {
    return byte == byte_of(event);
}

/// Whether a reply that begins with this byte is handed to the caller with its data.
constexpr bool is_generic_reply(std::uint8_t byte) {
    return byte >= byte_of(Reply::Ok) && byte <= byte_of(Reply::Unassigned) &&
           byte != Reply::SlaveReset;
}

/// Whether the byte after this event is its channel number.
constexpr bool carries_channel(Event event) {
    return event == Event::NoteClearedFront || event == Event::NoteClearedCashBox ||
           event == Event::FraudAttempt || event == Event::Credit || event == Event::NoteRead;
}

// The data bytes of a request.
Bytes request(Command command, const Bytes& parameters = {});
Bytes request(Function function, const Bytes& parameters = {});
Bytes request(Diagnostic diagnostic, const Bytes& parameters = {});
Bytes request(EncryptedFunction function, const Bytes& parameters = {});
/// Asks for the block of memory that begins at `address`. Throws Overflow beyond the width.
Bytes memory_request(AddressWidth width, std::int64_t address);

// The program's names for the codes. A code that has none is shown in hexadecimal by the caller.
std::optional<std::string_view> name_of(Command command);
std::optional<std::string_view> name_of(Function function);
std::optional<std::string_view> name_of(Reply reply);
std::optional<std::string_view> name_of(Event event);

}  // namespace tessmark::gxp
