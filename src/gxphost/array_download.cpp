#include "gxphost/array_download.h"

#include "base/download_header.h"
#include "gxphost/downloads.h"
#include "services/error_trap.h"
#include "services/files.h"
#include "services/waits.h"

namespace tessmark {
namespace {

constexpr RetryParameters kDownloadRetries{.timeout_seconds = 5, .retries = 0};
constexpr int kFirstLinkWithRamStatus = 307;
constexpr int kFirstLinkWithHeaderBaud = 311;
constexpr Milliseconds kFirstLook(500);
constexpr Milliseconds kLookInterval(50);

constexpr std::array<std::pair<DownloadResultCode, int>, 13> kResults{{
    {DOWNLOAD_COMPLETE, kArrayDownloadComplete},
    {OPEN_FILE_ERROR, 1},
    {READ_FILE_ERROR, 2},
    {NOT_PRV_FILE, 3},
    {PORT_OPEN_FAIL, 4},
    {SYNC_CONNECTION_FAIL, 5},
    {SECURITY_PROTECTED_FILE, 6},
    {DATA_TRANSFER_FAIL, 7},
    {HEADER_FAIL, 8},
    {PROG_COMMAND_FAIL, 9},
    {PROG_STATUS_FAIL, 10},
    {PROG_RESET_FAIL, 11},
    {DOWNLOAD_NOT_ALLOWED, 12},
}};

int result_of(std::int32_t final_word) {
    for (const auto& [code, result] : kResults) {
        if (final_word == code) {
            return result;
        }
    }
    return 0;
}

void show(const DownloadDisplay& display, const QString& title, int value, int total, int maximum) {
    if (display.bar) {
        display.bar(std::min(value, maximum), maximum);
    }
    if (display.label) {
        display.label(QString("%1 : %2/%3").arg(title).arg(value).arg(total));
    }
}

/// The selected port, open only when the device is in step.
PortGuard connect_for_download(GXPCommands& commands) {
    commands.set_retry_parameters(kDownloadRetries);
    PortGuard port = commands.guard_port(commands.selected_port());
    if (port && !commands.sync()) {
        port.close();
    }
    return port;
}

/// Nothing when the download did not start.
std::optional<int> transfer(Session& session, Bytes& image, const DownloadDisplay& display) {
    const std::int32_t count =
        Declare::DownloadArrayToDevice(session, image, session.commands().selected_port());
    return is_final(count) ? std::nullopt : std::optional(wait_download(session, count, display));
}

}  // namespace

int wait_download(Session& session, int count, const DownloadDisplay& display) {
    if (display.bar) {
        display.bar(0, count);
    }
    const bool has_phases = GXP_DOWNLOAD::get_link_version(session) >= kFirstLinkWithRamStatus;
    bool show_blocks = true;
    for (pause_for(kFirstLook);; pause_for(kLookInterval)) {
        const std::int32_t word = session.commands().download_word();
        if (is_final(word)) {
            return result_of(word);
        }
        RamDownloadStatus ram{.phase = RAM_PHASE_UPDATE_DATA};
        if (has_phases) {
            session.link().GetRamDownloadStatus(&ram);
        }
        if (ram.phase == RAM_PHASE_RAM_CODE) {
            show_blocks = false;
            show(display, "Ram Block", ram.current, ram.total, std::max(ram.total - 1, 1));
        } else if (ram.phase == RAM_PHASE_UPDATE_DATA || show_blocks) {
            show(display, "Block", word, count, count);
        }
    }
}

int download_array(Session& session, Bytes& image, const DownloadDisplay& display) {
    const PortGuard port = connect_for_download(session.commands());
    return port ? transfer(session, image, display).value_or(0) : 0;
}

int download_array_fast(Session& session, Bytes& image, int baud, const DownloadDisplay& display) {
    if (GXP_DOWNLOAD::get_link_version(session) < kFirstLinkWithHeaderBaud) {
        return download_array(session, image, display);
    }
    GXPCommands& commands = session.commands();
    const PortGuard port = connect_for_download(commands);
    if (!port) {
        return 0;
    }
    if (commands.reports_software_error()) {
        return download_array(session, image, display);
    }
    // Only the newer header has a field for the rate: in any other image those bytes are data.
    const bool baud_written = commands.test_feature_bit(gxp::kFeatureHeaderBaud) &&
                              header_layout(image) == HeaderLayout::Newer &&
                              ByteView(image).holds(0, NewerHeader::kSize);
    if (baud_written) {
        ByteEditor(image).set_be32(NewerHeader::kBaud, baud);
    }
    const auto result = transfer(session, image, display);
    if (result && result != kArrayDownloadComplete && baud_written &&
        baud != NewerHeader::kDefaultBaud) {
        return download_array_fast(session, image, NewerHeader::kDefaultBaud, display);
    }
    return result.value_or(0);
}

int gxp_download_file_fast(Session& session, const QString& path, int baud,
                           const DownloadDisplay& display) {
    int result = 0;
    trap_errors(session.prompts(), in_module("GXPCommands", "gxp_download_file_fast"), [&] {
        if (file_exists(path)) {
            Bytes image = read_file(path);
            result = download_array_fast(session, image, baud, display);
        }
    });
    return result;
}

bool file_exists(const QString& path) {
    return !path.isEmpty() && !path.endsWith('/') && Global::FileExists(path);
}

}  // namespace tessmark
