#pragma once

// Corvalink, the device link library: one serial port, one GXP exchange or one download at a time.
// While a download runs, the functions that would disturb it leave the port alone.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// NOLINTBEGIN(modernize-use-using)

typedef struct CommandPacket {
    int16_t address;  ///< Only the low byte is read.
    uint8_t length;   ///< 1 to 250.
    uint8_t data[255];
} CommandPacket;

/// Any other status is the first byte of a reply that is not a generic reply code.
enum ReplyStatus { REPLY_PORT_NOT_OPEN = 0, REPLY_RECEIVED = 1, REPLY_TIMED_OUT = 2 };

typedef struct ReplyPacket {
    int16_t status;
    uint8_t length;  ///< This and the data are written only with REPLY_RECEIVED.
    uint8_t data[255];
} ReplyPacket;

typedef struct RetryParameters {
    uint8_t timeout_seconds;
    uint8_t retries;
} RetryParameters;

/// A word below DOWNLOAD_COMPLETE is a block count or the current block.
enum DownloadResultCode {
    DOWNLOAD_COMPLETE = 0x100000,
    OPEN_FILE_ERROR = 0x100001,
    READ_FILE_ERROR = 0x100002,
    NOT_PRV_FILE = 0x100003,
    PORT_OPEN_FAIL = 0x100004,
    SYNC_CONNECTION_FAIL = 0x100005,
    SECURITY_PROTECTED_FILE = 0x100006,
    DATA_TRANSFER_FAIL = 0x100010,
    PROG_COMMAND_FAIL = 0x100011,
    HEADER_FAIL = 0x100012,
    PROG_STATUS_FAIL = 0x100013,
    PROG_RESET_FAIL = 0x100014,
    DOWNLOAD_NOT_ALLOWED = 0x100015,
    DEVICE_NOT_READY = 0x100016,  ///< No good answer to POLL after the switch to 28800 baud.
};

enum RamPhase {
    RAM_PHASE_IDLE = 0x100000,
    RAM_PHASE_RAM_CODE = 0x100001,
    RAM_PHASE_INITIATE = 0x100002,
    RAM_PHASE_UPDATE_COMMAND = 0x100003,
    RAM_PHASE_UPDATE_HEADER = 0x100004,
    RAM_PHASE_UPDATE_DATA = 0x100005,
    RAM_PHASE_READING_FILE = 0x100006,
};

typedef struct RamDownloadStatus {
    int32_t total;    ///< Whole 128-byte chunks of RAM code; 0 outside RAM_PHASE_RAM_CODE.
    int32_t current;  ///< The last chunk sent, from 0.
    int32_t phase;
} RamDownloadStatus;

enum BarCodeResult {
    BAR_CODE_OK = 256,
    BAR_CODE_NO_START = 257,
    BAR_CODE_NO_STOP = 258,
    BAR_CODE_BAD_CHARACTER = 259,
};

// NOLINTEND(modernize-use-using)

// The port.

/// 1 when a port is open afterwards. With close mode off, one that is open already stays in use.
int16_t OpenPort(int16_t port);
int16_t CloseComm(void);
/// Returns 0 in every case; a failure closes the port.
int16_t SetBaud(int32_t baud);
int16_t SetFastBaud(int32_t baud);
int32_t GetBaud(void);
int16_t SetDTR(int16_t value);
/// While on, CloseComm keeps the port open and OpenPort changes to another port.
int16_t SetCloseMode(int16_t flag);
/// Writes unframed bytes. Only the low 8 bits of `count` are used.
int16_t SendString(const uint8_t* bytes, int32_t count);
/// While on, received bytes are captured for CheckVerify instead of being taken as packets.
int16_t SetVerifyMode(int16_t flag);
/// 1 when the captured bytes hold the pattern. `copy` receives them and must hold 255.
int16_t CheckVerify(const uint8_t* pattern, int16_t length, uint8_t* copy, uint8_t* count);

// The command exchange.

ReplyPacket* Command(ReplyPacket* reply, const CommandPacket* command);
/// As Command, but an earlier GXPKillWaitTime still holds.
ReplyPacket* GXPCommand(ReplyPacket* reply, const CommandPacket* command);
int16_t SetRetryParameters(const RetryParameters* parameters);
/// Ends an exchange at its next time-out and a download at its next wait. For any thread.
int16_t GXPKillWaitTime(void);
int16_t FlipSeq(void);
/// These two fill `length` and `data` with a whole packet, from its start byte on.
ReplyPacket* GetLastRxPacket(ReplyPacket* record);
ReplyPacket* GetLastTxPacket(ReplyPacket* record);

// Downloads. A starter returns a block count, or a DownloadResultCode when nothing was started.
// By the time the final code can be read, the port is closed and the library free again.

int32_t DownloadFile(const char* path, int16_t port);
/// `image` must be as long as its header says, and stay untouched until the final code. The
/// library writes to its header.
int32_t DownloadArrayData(uint8_t* image, int16_t port);
/// A RAM program reports through GetRamDownloadData, any other file through GetDownloadData.
int32_t DownloadRamFile(const char* path, int16_t port);
int32_t GetDownloadData(void);
int32_t GetRamDownloadData(void);
int32_t GetRamDownloadStatus(RamDownloadStatus* status);
/// Sends every command to this address; -1 for none. A packet download leaves it set.
int16_t SetDownloadGXPAddress(int32_t address);
int32_t GetDownloadGXPAddress(void);
int32_t SetDownloadOptionFlag(uint8_t flag);
/// 1, as at first, runs packet downloads at 28800 baud; any other value at 9600.
int16_t SetDownSpeedFlag(int32_t flag);

// The rest.

int32_t GetGXPDLLVersion(uint8_t* major, uint8_t* minor);
int16_t SetMessageMode(int32_t mode);
/// Appends all packets to a file. A path that begins with "0" ends the log.
int32_t GXPLogFile(const char* path);
/// Reads `length` + 1 bytes of memory. 1, 0, PORT_OPEN_FAIL or SYNC_CONNECTION_FAIL.
int32_t GetBulkData(int16_t port, int32_t address, int32_t length, uint8_t* buffer);
/// Decodes Interleaved 2 of 5 to a BarCodeResult. `bits` must hold `count` bytes and `digits` a
/// fifth as many.
int16_t ProcessBarCodeData(const uint8_t* samples, uint8_t count, uint8_t* digits,
                           uint8_t* digit_count, uint8_t* bits);

#ifdef __cplusplus
}
#endif
