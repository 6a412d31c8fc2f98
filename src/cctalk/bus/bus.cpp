#include "cctalk/bus/bus.h"

#include <algorithm>

#include "cctalk/bus/traffic_text.h"
#include "services/error_trap.h"
#include "services/files.h"
#include "services/texts.h"
#include "services/waits.h"

namespace tessmark::ccTalk {
namespace {

constexpr const char* kTableFile = "CCTalk.cfg";

}  // namespace

void Bus::load_commands() {
    LoadCommandTable(table_, session_.program_file(kTableFile));
}

cctCommand& Bus::command_of(Header header) {
    const auto found = std::ranges::find(table_, header, &cctCommand::header);
    if (found == table_.end()) {
        throw RuntimeError(ErrorNumber::InvalidCall, kTableFile + std::string(" lacks header ") +
                                                         std::to_string(static_cast<int>(header)));
    }
    return *found;
}

const cctCommand& Bus::SendTableCommand(Header header, const cctDevice& device) {
    view_.show_traffic(Direction::Command, {});
    view_.show_traffic(Direction::Reply, {});
    const auto port = narrow<std::uint8_t>(session_.ComPort);
    cctCommand& command = command_of(header);
    command.SourceAddress = device.HostAddress;
    command.DestinationAddress = device.Address;
    ByteEditor(command.DataToSend).set_bytes(0, device.data());

    int tries = 0;
    do {
        view_.flash_lamp(Direction::Command);
        keep_alive([&command, port, device] { command.SendCommand(port, device); });
        LogHostCommand(command, device);
        LogDeviceReply(command, device);
        if (!command.TimeOut) {
            view_.flash_lamp(Direction::Reply);
        }
    } while (!command.answered() && !command.TimeOut && ++tries < device.RetryCount);
    return command;
}

const cctCommand& Bus::send(Header header, cctDevice& device, const Bytes& data) {
    device.set_data(data);
    return SendTableCommand(header, device);
}

void Bus::LogHostCommand(const cctCommand& command, const cctDevice& device) {
    const QString text = command_text(command, device);
    view_.show_traffic(Direction::Command, text);
    if (device.LogFileActive && Global::FolderOfPathExists(device.LogFilePath)) {
        append_to_log(device.LogFilePath, {QString(), Global::GetIsoTimestamp(), text});
    }
}

void Bus::LogDeviceReply(const cctCommand& command, const cctDevice& device) {
    const QString text = reply_text(command, device);
    view_.show_traffic(Direction::Reply, text);
    if (device.LogFileActive && Global::FileExists(device.LogFilePath)) {
        append_to_log(device.LogFilePath, {text});
    }
}

void Bus::append_to_log(QString path, const QStringList& lines) {
    try {
        for (const QString& line : lines) {
            append_line(path, line);
        }
        if (failing_log_ == path) {
            failing_log_.clear();
        }
    } catch (const RuntimeError& error) {
        if (failing_log_ != path) {
            failing_log_ = std::move(path);
            session_.prompts().fail(GetString(Text::ErrorWritingToFile) + ' ' + failing_log_ +
                                    '\n' + shown_error(error));
        }
    }
}

}  // namespace tessmark::ccTalk
