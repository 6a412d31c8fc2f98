#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "base/gxp_codes.h"
#include "linklib/receiver.h"
#include "platform/port_map.h"
#include "platform/serial_port.h"

namespace tessmark::link {

/// What stands behind a port number. Plain also for one that is not known.
PortKind GetPortKind(int number);

/// The library's one serial port and its reader thread. Baud rate and DTR outlast a close. It
/// shows no boxes. Only `baud` is for a thread other than the one that has the port.
class Port {
public:
    enum class Opened { Yes, No, SettingsRefused };

    explicit Port(Receiver& receiver) : receiver_(receiver) {}
    ~Port() { ClosePortInternal(); }

    /// Makes `number` the open port, in place of any other.
    Opened open(int number);
    void ClosePortInternal();
    bool is_open() const { return serial_ != nullptr; }
    /// Open, and still there.
    bool is_usable() const { return is_open() && !serial_->is_lost(); }
    /// Why `open` last said No.
    PortError open_error() const { return open_error_; }

    /// These two close a port that refuses the setting, and then return false.
    bool set_baud(std::int32_t baud);
    bool set_dtr(bool on);
    std::int32_t baud() const { return baud_; }

    bool WritePort(ByteView bytes);
    /// Writes and waits until the bytes have left. False at the limit, when aborted and when the
    /// port is lost.
    bool write_and_drain(ByteView bytes, std::chrono::milliseconds limit);

private:
    bool ApplyCommState();
    void read_until_closed();

    Receiver& receiver_;
    std::unique_ptr<SerialPort> serial_;
    std::thread reader_;
    int number_ = 0;
    PortError open_error_ = PortError::None;
    std::atomic<std::int32_t> baud_ = gxp::kDefaultBaud;
    std::optional<bool> dtr_;
};

}  // namespace tessmark::link
