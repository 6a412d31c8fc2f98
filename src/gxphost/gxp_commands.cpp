#include "gxphost/gxp_commands.h"

#include "base/runtime_error.h"
#include "base/scope_exit.h"
#include "gxphost/gxp_log.h"
#include "services/texts.h"
#include "services/waits.h"

namespace tessmark {
namespace {

/// Adapters drop bytes when a port is opened or closed hard on the heels of traffic.
constexpr Milliseconds kPortSettleTime(100);
constexpr std::int32_t kNoAddressOverride = -1;

}  // namespace

GXPCommands::GXPCommands(Environment& environment, const CorvalinkBinding& link)
    : environment_(environment), link_(link) {}

bool GXPCommands::open_port(int port) {
    const auto number = narrow<std::int16_t>(port);
    selected_port_ = port;
    for (;;) {
        pause_for(kPortSettleTime);
        bool open = false;
        keep_alive([&] { open = link_.OpenPort(number) == 1; });
        if (open) {
            opened_port_ = port;
            return true;
        }
        const Message question{with_port_reason(GetString(Text::ErrorOpeningPortRetry), port),
                               Icon::None, Buttons::RetryCancel, GetString(Text::PortErrorTitle)};
        if (environment_.prompts().ask(question) != Answer::Retry) {
            return false;
        }
    }
}

void GXPCommands::close_port() {
    pause_for(kPortSettleTime);
    link_.CloseComm();
}

PortGuard GXPCommands::guard_port(int port) {
    return open_port(port) ? PortGuard([this] { close_port(); }) : PortGuard();
}

void GXPCommands::set_retry_parameters(RetryParameters parameters) {
    link_.SetRetryParameters(&parameters);
}

void GXPCommands::set_baud(int baud) {
    link_.SetBaud(baud);
}

GxpReply GXPCommands::send_command(ByteView request) {
    if (request.empty() || request.length() > gxp::kMaxDataLength) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    // Asking also lifts the address override of a download that nobody watched to its end.
    if (download_running()) {
        return GxpReply(ReplyPacket{.status = REPLY_PORT_NOT_OPEN});
    }
    if (opened_port_ == 0 && selected_port_ > 0) {
        open_port(selected_port_);
    }
    CommandPacket command{.address = address_, .length = static_cast<std::uint8_t>(request.size())};
    std::copy(request.begin(), request.end(), command.data);
    ReplyPacket packet{};

    environment_.debug_log().WriteDebugLog(GXPLog::request_line(request));
    keep_alive([&] { link_.Command(&packet, &command); });
    GxpReply reply(packet);
    environment_.debug_log().WriteDebugLog(GXPLog::reply_line(request, reply));
    return reply;
}

std::int32_t GXPCommands::start_download(ProgressWord word,
                                         const std::function<std::int32_t()>& starter) {
    if (download_running()) {
        return PORT_OPEN_FAIL;
    }
    link_.SetDownloadGXPAddress(address_);
    std::int32_t result = PORT_OPEN_FAIL;
    const ScopeExit settle([&] {
        address_overridden_ = result < DOWNLOAD_COMPLETE;
        if (!address_overridden_) {
            link_.SetDownloadGXPAddress(kNoAddressOverride);
            link_.CloseComm();
        }
    });
    progress_word_ = word;
    keep_alive([&] { result = starter(); });
    return result;
}

std::int32_t GXPCommands::download_word() {
    const std::int32_t word =
        progress_word_ == ProgressWord::Ram ? link_.GetRamDownloadData() : link_.GetDownloadData();
    if (word >= DOWNLOAD_COMPLETE && std::exchange(address_overridden_, false)) {
        link_.SetDownloadGXPAddress(kNoAddressOverride);
    }
    return word;
}

bool GXPCommands::download_running() {
    return address_overridden_ && download_word() < DOWNLOAD_COMPLETE;
}

}  // namespace tessmark
