#pragma once

// prv_serial: plain bytes over one serial port at a time, 8N1. All calls come from one thread.
// Corvalink exports an OpenPort too, so no source file can include both headers.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// 0 when the port is open, with an empty receive queue. A port that was open is closed first.
int16_t OpenPort(uint8_t port, int32_t baud);

/// 1 when all bytes have gone out.
uint8_t send_serial_data(const uint8_t* bytes, int32_t count);

/// The number of received bytes that wait to be read. With 0 in `wait_ms` it returns at once;
/// otherwise it waits that long for bytes that it has not reported yet.
int32_t get_length_of_queue(const int32_t* wait_ms);

/// Moves `count` bytes out of the receive queue and returns 1. 0, and none, when fewer wait.
uint8_t read_serial_data(uint8_t* destination, const int32_t* count);

/// Returns 0.
int16_t ClosePort(void);

int16_t GetVersion_PRVSerial(void);

#ifdef __cplusplus
}
#endif
