#include "linklib/library.h"

#include <filesystem>
#include <fstream>

#include "base/scope_exit.h"
#include "platform/port_map.h"

namespace tessmark::link {
namespace {

constexpr RetryParameters kSyncRetries{.timeout_seconds = 1, .retries = 2};
constexpr std::chrono::seconds kBulkWait{2};
constexpr int kHighestShortPortName = 9;

std::string device_name(int port) {
    return (port > kHighestShortPortName ? R"(\\.\)" : "") + port_name(port);
}

std::optional<DownloadResultCode> read_file(const char* path, Bytes& bytes) {
    std::ifstream file(path != nullptr ? path : "", std::ios::binary);
    if (!file) {
        return OPEN_FILE_ERROR;
    }
    try {
        bytes.resize(std::filesystem::file_size(path));
    } catch (const std::exception&) {
        return READ_FILE_ERROR;
    }
    if (bytes.empty() || !file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        return READ_FILE_ERROR;
    }
    return std::nullopt;
}

DownloadResultCode run(DownloadKind kind, const Download& download) try {
    switch (kind) {
    case DownloadKind::Fast:
        return run_fast_download(download);
    case DownloadKind::Packet:
        return run_packet_download(download);
    case DownloadKind::RamProgram:
        return run_ram_program_download(download);
    case DownloadKind::Combined:
        break;
    }
    return run_combined_download(download);
} catch (const std::exception&) {
    return DATA_TRANSFER_FAIL;
}

}  // namespace

Library::~Library() {
    link_.set_messages(false);
    link_.receiver().set_aborted(true);
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool Library::open_port(int number) {
    return (link_.port().is_usable() && !settings_.close_mode) || change_to_port(number);
}

bool Library::change_to_port(int number) {
    const Port::Opened opened = link_.port().open(number);
    if (opened == Port::Opened::No) {
        link_.show({"Unable To open this port", device_name(number), MessageBox::Icon::Warning,
                    link_.port().open_error()});
    } else if (opened == Port::Opened::SettingsRefused) {
        report_settings_refused("Failed setting comms parameters");
    }
    return opened == Port::Opened::Yes;
}

void Library::report_settings_refused(const char* text) {
    settings_.close_mode = false;
    link_.show({"Error setting new comms params", "SetupComm", MessageBox::Icon::Warning});
    link_.show({text, kCommsCaption});
}

std::uint8_t Library::address_or(std::uint8_t fallback) const {
    const std::int32_t address = settings_.address_override;
    return address >= 0 ? static_cast<std::uint8_t>(address) : fallback;
}

void Library::command(ReplyPacket& reply, const CommandPacket& request) {
    const Answer answer = link_.exchange(address_or(static_cast<std::uint8_t>(request.address)),
                                         {request.data, request.length});
    const ByteView data = answer.data();
    if (data.empty()) {
        reply.status = REPLY_TIMED_OUT;
        return;
    }
    reply.status = gxp::is_generic_reply(data[0]) ? std::uint8_t{REPLY_RECEIVED} : data[0];
    // A reply that begins with 1 gets this status too, and must not leave an earlier OK in place.
    if (reply.status == REPLY_RECEIVED) {
        reply.length = static_cast<std::uint8_t>(data.size());
        ByteEditor(reply.data).set_bytes(0, data);
    }
}

std::optional<DownloadResultCode> Library::connect(int port) {
    if (!change_to_port(port)) {
        return PORT_OPEN_FAIL;
    }
    link_.set_retries(kSyncRetries);
    link_.receiver().set_aborted(false);
    if (!link_.exchange(address_or(0), gxp::request(gxp::Command::Sync)).is_ok()) {
        link_.port().ClosePortInternal();
        return SYNC_CONNECTION_FAIL;
    }
    return std::nullopt;
}

std::int32_t Library::read_bulk(int port, std::uint32_t address, std::span<std::uint8_t> buffer) {
    link_.receiver().set_capturing(false);
    if (const auto failure = connect(port)) {
        return *failure;
    }
    Bytes request = gxp::request(gxp::Function::BulkRead);
    append_number(request, 4, ByteOrder::Little, address);
    append_number(request, 4, ByteOrder::Little, std::ssize(buffer) - 1);
    const Frame frame(0, request, Frame::Stuffing::Off);

    link_.receiver().start_bulk(buffer);
    const bool sent = link_.write_raw_and_drain(frame.wire_bytes(), Payload::Request, kBulkWait);
    const bool filled = link_.receiver().wait_bulk(sent ? deadline_in(kBulkWait) : Deadline());
    link_.port().ClosePortInternal();
    settings_.address_override = kNoOverride;
    return sent && filled ? 1 : 0;
}

void Library::prepare_download() {
    if (worker_.joinable()) {
        worker_.join();
    }
    link_.receiver().set_capturing(false);
    progress_.block = 0;
}

std::int32_t Library::download_file(const char* path, DownloadSource source, int port) {
    prepare_download();
    if (source == DownloadSource::RamFile) {
        progress_.ram_word = 0;
    } else {
        progress_.ram_phase = RAM_PHASE_READING_FILE;
    }
    Bytes file;
    if (const auto failure = read_file(path, file)) {
        return *failure;
    }
    const std::span image(file);
    return start_download(image, source, port, std::move(file));
}

std::int32_t Library::download_array(std::uint8_t* image, int port) {
    prepare_download();
    return start_download({image, image != nullptr ? claimed_size(image) : 0},
                          DownloadSource::Array, port, {});
}

std::int32_t Library::start_download(std::span<std::uint8_t> image, DownloadSource source, int port,
                                     Bytes owned) {
    const DownloadPlan plan = plan_download(image, source);
    if (const auto failure = plan.refusal ? plan.refusal : connect(port)) {
        if (failure == SYNC_CONNECTION_FAIL && source == DownloadSource::RamFile) {
            settings_.address_override = kNoOverride;
        }
        return *failure;
    }
    if (plan.kind == DownloadKind::Packet && source == DownloadSource::File) {
        progress_.ram_phase = RAM_PHASE_IDLE;
    }
    const Download download{.link = link_,
                            .progress = progress_,
                            .image = image,
                            .block_count = plan.block_count,
                            .port = port,
                            .address = address_or(0),
                            .option_flag = (settings_.option_flag & 1) != 0,
                            .down_speed = settings_.down_speed};
    file_image_ = std::move(owned);
    downloading_ = true;
    const ScopeExit without_worker([this] {
        if (!worker_.joinable()) {
            downloading_ = false;
        }
    });
    worker_ = std::thread(&Library::work, this, plan.kind, download);
    return plan.block_count;
}

void Library::work(DownloadKind kind, const Download& download) noexcept {
    const DownloadResultCode result = run(kind, download);

    link_.receiver().set_capturing(false);
    if (link_.port().baud() != gxp::kDefaultBaud) {
        link_.port().set_baud(gxp::kDefaultBaud);
    }
    link_.port().ClosePortInternal();
    file_image_ = Bytes();
    link_.receiver().set_aborted(false);
    if (kind != DownloadKind::Packet) {
        settings_.address_override = kNoOverride;
    }
    if (kind == DownloadKind::Fast) {
        settings_.option_flag = 0;
    }
    // Whoever sees the result finds the library free. A starter that comes in between the two
    // joins this thread before it zeroes the word.
    downloading_ = false;
    (kind == DownloadKind::RamProgram ? progress_.ram_word : progress_.block) = result;
}

}  // namespace tessmark::link
