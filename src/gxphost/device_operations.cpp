#include "gxphost/device_operations.h"

#include "services/texts.h"
#include "services/waits.h"

namespace tessmark {
namespace {

using gxp::Function;

constexpr RetryParameters kQueryRetries{.timeout_seconds = 1, .retries = 2};
constexpr RetryParameters kResetRetries{.timeout_seconds = 1, .retries = 1};

constexpr Preamble kTextPreamble{.retries = kQueryRetries, .port_failure = Text::UnableToOpenPort};
constexpr Preamble kStatePreamble{.retries = kQueryRetries, .default_baud = true};
constexpr Preamble kIdentityPreamble{.port_failure = Text::UploadErrorOpeningPort,
                                     .sync_failure = Text::UploadNoResponseToSync};

constexpr int kVersionDigits = 3;
constexpr int kVersionOffset = 4;
constexpr int kSerialNumberSize = 4;
constexpr int kDatasetCodeLength = 8;

/// The entries of the interface table are counted down from its end.
namespace interface_table {
constexpr std::uint32_t kAddress = 0x0037FF80;
constexpr int kSize = gxp::kMemoryBlockSize;
constexpr int kCount = 125;
constexpr int kEntrySize = 16;
constexpr int kCodeLength = 3;
constexpr int kCompanionLength = 2;
}  // namespace interface_table

/// Places in BaudTable and BaudCodeTable.
enum Speed : std::size_t { kSlowSpeed = 1, kMediumSpeed = 2, kTopSpeed = 3 };
constexpr Milliseconds kSpeedSettleTime(100);

constexpr Milliseconds kLongestReset(8000);
constexpr Milliseconds kResetPollInterval(500);
constexpr int kQuietPollsAfterReset = 4;

QString port_failure_text(const Session& session, Text text) {
    const bool names_port = text == Text::UnableToOpenPort || text == Text::CannotOpenPort;
    return with_port_reason(
        GetString(text) + (names_port ? ' ' + QString::number(session.ComPort) : QString()),
        session.ComPort);
}

/// The reply to one identity query when it is OK and long enough, with the port left open.
std::optional<GxpReply> ask_identity(Session& session, const Bytes& request, int data_length) {
    PortGuard port = begin_exchange(session, kIdentityPreamble);
    if (!port) {
        return std::nullopt;
    }
    GxpReply reply = session.commands().send_command(request);
    if (!reply.ok_with(data_length)) {
        session.prompts().fail(GetString(Text::NoResponseToGetData));
        return std::nullopt;
    }
    port.keep_open();
    return reply;
}

GxpReply request_speed(GXPCommands& commands, Speed speed) {
    return commands.send_command(Function::SetBaud, {gxp::byte_of(BaudCodeTable[speed])});
}

bool reports_reset(const GxpReply& reply) {
    const ByteView events = reply.data();
    return std::find(events.begin(), events.end(), gxp::byte_of(gxp::Event::SlaveReset)) !=
           events.end();
}

}  // namespace

void report_port_failure(Session& session, Text text) {
    session.prompts().fail(port_failure_text(session, text));
}

PortGuard open_reported(Session& session, Text failure) {
    PortGuard port = session.open_port();
    if (!port) {
        report_port_failure(session, failure);
    }
    return port;
}

PortGuard begin_exchange(Session& session, const Preamble& preamble) {
    PortGuard port = open_reported(session, preamble.port_failure);
    if (!port) {
        return port;
    }
    GXPCommands& commands = session.commands();
    if (preamble.retries) {
        commands.set_retry_parameters(*preamble.retries);
    }
    if (preamble.default_baud) {
        commands.set_baud();
    }
    if (!commands.sync()) {
        port.close();
        session.prompts().ask({GetString(preamble.sync_failure), preamble.sync_failure_icon});
    }
    return port;
}

std::optional<EeBlock> Global::ReadEEBlock(Session& session, std::uint8_t block) {
    const PortGuard port = begin_exchange(session, kEepromPreamble);
    if (!port) {
        return std::nullopt;
    }
    const auto bytes = session.commands().read_ee_block(block);
    if (!bytes) {
        session.prompts().fail(GetString(Text::EeMemoryReadError));
    }
    return bytes;
}

bool Global::WriteEEBlock(Session& session, std::uint8_t block, const EeBlock& data,
                          EeLayout layout) {
    const PortGuard port = begin_exchange(session, kEepromPreamble);
    if (!port) {
        return false;
    }
    const bool written = session.commands().write_ee_block(block, data, layout).ok();
    if (!written) {
        session.prompts().fail(GetString(Text::EeMemoryWriteError));
    }
    return written;
}

QString Global::GetDeviceTypeText(Session& session) {
    const PortGuard port = begin_exchange(session, kTextPreamble);
    return port ? session.commands().get_raw_firmware_text().value_or(QString()) : QString();
}

int Global::GetFirmwareNumber(Session& session) {
    session.clear_progress();
    const PortGuard port = begin_exchange(session, kStatePreamble);
    const auto text = port ? session.commands().get_raw_firmware_text() : Reading<QString>{};
    if (!text || text->size() < kVersionOffset + kVersionDigits) {
        return 0;
    }
    int number = 0;
    for (const QChar digit : text->mid(kVersionOffset, kVersionDigits)) {
        number = number * 10 + (digit.unicode() - '0');
    }
    return number;
}

std::uint8_t Global::PollDevice(Session& session) {
    session.clear_progress();
    const PortGuard port = begin_exchange(session, kStatePreamble);
    const GxpReply reply = port ? session.commands().poll() : GxpReply();
    return reply.ok() ? 0 : reply.code();
}

void Global::LogSyncTest(Session& session) {
    session.clear_progress();
    const PortGuard port = session.open_port();
    if (!port) {
        report_port_failure(session);
        session.debug_log().WriteDebugLog("unable to open port: " +
                                          QString::number(session.ComPort));
        return;
    }
    GXPCommands& commands = session.commands();
    commands.set_retry_parameters(kQueryRetries);
    commands.set_baud();
    session.debug_log().WriteDebugLog(commands.sync() ? "sync OK" : "unable to send sync");
}

std::vector<InterfaceEntry> Global::ReadInterfaceTable(Session& session) {
    using namespace interface_table;
    const PortGuard port = begin_exchange(session, kTextPreamble);
    const Bytes request = gxp::memory_request(gxp::AddressWidth::Newer, kAddress);
    const GxpReply reply = port ? session.commands().send_command(request) : GxpReply();
    std::vector<InterfaceEntry> entries;
    if (!reply.ok_with(kSize)) {
        return entries;
    }
    const ByteView table = reply.data();
    for (int number = 1; number <= table[kCount]; ++number) {
        const ByteView entry = table.slice(kSize - number * kEntrySize, kEntrySize);
        entries.push_back({from_latin1(entry.text(0, kCodeLength)),
                           from_latin1(entry.text(kCodeLength, kCompanionLength))});
    }
    return entries;
}

bool Global::SetProgSpeed(Session& session) {
    GXPCommands& commands = session.commands();
    const PortGuard port = session.open_port();
    if (!port) {
        session.prompts().tell(port_failure_text(session, Text::CannotOpenPort));
    }
    commands.set_retry_parameters(kQueryRetries);
    commands.set_baud();
    if (!port || !commands.sync()) {
        session.prompts().fail(GetString(Text::NoReplyFromValidator));
        return false;
    }

    if (request_speed(commands, kTopSpeed).is(gxp::Reply::CannotProcess)) {
        request_speed(commands, kSlowSpeed);
        commands.set_baud(BaudTable[kSlowSpeed]);
    } else {
        session.link().SetFastBaud(BaudTable[kTopSpeed]);
    }
    pause_for(kSpeedSettleTime);
    if (commands.sync()) {
        return true;
    }

    session.link().FlipSeq();
    request_speed(commands, kMediumSpeed);
    pause_for(kSpeedSettleTime);
    session.link().SetFastBaud(BaudTable[kMediumSpeed]);
    return commands.sync();
}

bool Global::WaitForReset(Session& session) {
    PortGuard port = open_reported(session);
    if (!port) {
        return false;
    }
    GXPCommands& commands = session.commands();
    commands.set_retry_parameters(kResetRetries);
    // A validator that is still silent gets the time of four polls all the same.
    if (!commands.sync()) {
        port.close();
    }
    const WaitDeadline deadline(kLongestReset);
    for (int quiet = 0; quiet < kQuietPollsAfterReset && !deadline.has_expired();) {
        quiet = reports_reset(commands.poll()) ? 0 : quiet + 1;
        pause_for(kResetPollInterval);
    }
    return true;
}

QString GetSerialNumber(Session& session) {
    const auto reply = ask_identity(session, gxp::request(Function::FirmwareVersion, {gxp::kRead}),
                                    kSerialNumberSize);
    return reply ? QString::number(reply->data().be32(0)) : QString();
}

QString GetDataset(Session& session) {
    const auto reply =
        ask_identity(session, gxp::request(Function::DatasetCode), kDatasetCodeLength);
    return reply ? reply->text(1, kDatasetCodeLength) : QString();
}

QString GetFullFirmware(Session& session) {
    const auto reply = ask_identity(session, gxp::request(Function::FullFirmware), 1);
    return reply ? reply->text() : QString();
}

}  // namespace tessmark
