#pragma once

// PRVGXPProc, the encrypted GXP link. Unencrypted sends are ordinary GXP packets. The encrypted
// format and the key exchange are our own (docs/encrypted-link.md): only the simulator speaks them.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// NOLINTBEGIN(modernize-use-using)

/// A 64-bit number.
typedef struct EGXPHalves {
    uint32_t low;
    uint32_t high;
} EGXPHalves;

enum EGXPStatus {
    EGXP_PORT_ALREADY_OPEN = 1,
    EGXP_PORT_ERROR = 2,
    EGXP_REPLY_RECEIVED = 3,
    EGXP_PACKET_ERROR = 4,  ///< The command cannot be sent, or the reply is not authentic.
    EGXP_TIMED_OUT = 5,
};

typedef struct EGXPCommandRecord {
    EGXPHalves fixed_key;
    EGXPHalves negotiated_key;  ///< 0 for none.
    uint32_t baud;
    uint32_t timeout_ms;
    uint8_t port;
    uint8_t address;
    uint8_t retry_level;  ///< How often a command is sent in all; at least once.
    uint8_t encrypt;      ///< 1 to send encrypted.
    uint8_t command_length;
    uint8_t command[255];
    uint8_t response_status;  ///< An EGXPStatus. Without a reply the response is all zero.
    uint8_t response_length;
    uint8_t response[255];
    uint8_t reserved[3];
} EGXPCommandRecord;

/// The name of the command, as zero-terminated text, for the caller's own messages.
typedef struct EGXPNamedCommand {
    char name[1044];
} EGXPNamedCommand;

/// Zeroed before use. The members without a comment are the library's.
typedef struct EGXPKeyRecord {
    EGXPHalves generator;       ///< For the validator.
    EGXPHalves modulus;         ///< For the validator.
    EGXPHalves host_inter_key;  ///< For the validator.
    EGXPHalves host_secret;
    EGXPHalves slave_inter_key;  ///< From the validator.
    EGXPHalves slave_secret;
    EGXPHalves negotiated_key;  ///< The outcome.
    EGXPHalves slave_key;
} EGXPKeyRecord;

// NOLINTEND(modernize-use-using)

/// The library holds one port, whichever of these opens or closes it. 1 when the record's port
/// is open; otherwise 0, and the response status says why.
int32_t OpenGXPComPort(EGXPCommandRecord* record);
int32_t OpenGXPComPortUSB(EGXPCommandRecord* record);
int32_t OpenGXPComPort2(EGXPCommandRecord* record);
void CloseGXPComPort(void);
void CloseGXPComPortUSB(void);
void CloseGXPComPort2(void);

/// Sends the command and fills the response fields. 1 when a reply was received.
int32_t GXPSendCommand(EGXPCommandRecord* record, EGXPNamedCommand* named);

/// Fills generator, modulus and host inter-key. 0 on failure.
int32_t InitiateGXPHostKeys(EGXPKeyRecord* keys, EGXPCommandRecord* record);
/// Computes the negotiated key once the slave inter-key is filled in. 0 on failure.
int32_t CreateGXPHostEncryptionKey(EGXPKeyRecord* keys);
/// Plays the validator's side on an initiated record. 1 when both sides reach the same key.
int32_t TestGXPSlaveKeys(EGXPKeyRecord* keys);

#ifdef __cplusplus
}
#endif
