#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/bytes.h"
#include "platform/serial_port.h"
#include "standins/prvgxpproc/prvgxpproc.h"

namespace tessmark::egxp {

struct Response {
    EGXPStatus status = EGXP_PACKET_ERROR;
    Bytes data;
};

/// The host's end of the link: one port, and plain or encrypted exchanges on it.
class HostLink {
public:
    /// Gives the failure, if there is one. The port that is open already is no failure.
    std::optional<EGXPStatus> open(const EGXPCommandRecord& record);
    void close() { port_.reset(); }
    Response send(const EGXPCommandRecord& record);

private:
    Response exchange_encrypted(const EGXPCommandRecord& record, ByteView command);
    Response exchange(const EGXPCommandRecord& record, ByteView data);
    std::optional<Bytes> read_reply(Deadline deadline);

    std::unique_ptr<SerialPort> port_;
    int port_number_ = 0;
    std::uint8_t sequence_ = 0;
    /// Never reset, so that no counter is used twice whatever keys the caller brings.
    std::uint32_t counter_ = 0;
};

}  // namespace tessmark::egxp
