#pragma once

// Kryvol: single DES on one block, as FIPS 46-3 defines it. The library has no state, so calls on
// different contexts may run at the same time. It does not check its arguments.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// NOLINTBEGIN(modernize-use-using)

/// In `key` and `block`, the top bit of byte 0 is the standard's bit 1.
typedef struct DesBlockContext {
    /// Two words for each round, in the order of use: the 6-bit groups of the odd S-boxes, then
    /// those of the even ones, a byte each from the most significant down.
    uint32_t subkeys[32];
    uint8_t key[8];  ///< The parity bits are ignored.
    uint8_t block[8];
} DesBlockContext;

// NOLINTEND(modernize-use-using)

enum DesMode { DES_MODE_ENCRYPT = 0, DES_MODE_DECRYPT = 1 };

/// Fills `subkeys` from `key`: for enciphering when the mode is 0, else for deciphering. Returns 1.
int32_t desKeyGen(DesBlockContext* context, const int32_t* mode);

/// Transforms `block` in place with `subkeys`. Returns 1.
uint8_t desEnc(DesBlockContext* context);

#ifdef __cplusplus
}
#endif
