#pragma once

// Zentrix: the check and the cipher of ccTalk packets. The CRC is the ccTalk standard's. The
// cipher is our own, so BNV-encrypted links work with the simulator only.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// NOLINTBEGIN(modernize-use-using)

typedef struct ZentrixRecord {
    /// The high byte, which ends a packet, then the low one, which replaces its source address.
    uint8_t crcResult[2];
    uint8_t reserved[4];
    int16_t byteCount;
    uint8_t dataBytes[256];
    uint8_t keyDigits[6];  ///< Values from 0 to 9, the first digit first.
} ZentrixRecord;

// NOLINTEND(modernize-use-using)

// Each returns 1, or 0 with the output untouched when `byteCount` does not fit `dataBytes`.
int32_t calcCRC(ZentrixRecord* output, const ZentrixRecord* input);
int32_t Encrypt(ZentrixRecord* output, const ZentrixRecord* input);
int32_t Decrypt(ZentrixRecord* output, const ZentrixRecord* input);

#ifdef __cplusplus
}
#endif
