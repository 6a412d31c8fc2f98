#pragma once

#include "cctalk/bus/command_table.h"
#include "gxphost/session.h"

namespace tessmark::ccTalk {

enum class Direction { Command, Reply };

/// Whoever shows the traffic of a bus.
class TrafficView {
public:
    virtual ~TrafficView() = default;

    virtual void flash_lamp(Direction direction) = 0;
    virtual void show_traffic(Direction direction, const QString& text) = 0;
};

/// Sends the commands of the table on the current port, and shows and logs each exchange. Window
/// events run meanwhile, so the caller holds the port lease.
class Bus {
public:
    Bus(Session& session, TrafficView& view) : session_(session), view_(view) {}

    /// Reads "CCTalk.cfg" beside the program. Throws RuntimeError.
    void load_commands();

    /// Sends a command with the device's data, again while its reply is damaged, but not after a
    /// time-out. The result holds until that header is sent again. Throws InvalidCall for a header
    /// that the table lacks.
    const cctCommand& SendTableCommand(Header header, const cctDevice& device);
    /// The same, after making `data` the device's data.
    const cctCommand& send(Header header, cctDevice& device, const Bytes& data = {});

private:
    cctCommand& command_of(Header header);
    void LogHostCommand(const cctCommand& command, const cctDevice& device);
    void LogDeviceReply(const cctCommand& command, const cctDevice& device);
    void append_to_log(QString path, const QStringList& lines);

    Session& session_;
    TrafficView& view_;
    CommandTable table_;
    /// The log whose failure has been reported. A box at every poll would lock the user out.
    QString failing_log_;
};

}  // namespace tessmark::ccTalk
