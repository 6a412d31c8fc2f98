#include "simulator/abilities/downloads.h"

#include <utility>

#include "simulator/device.h"
#include "simulator/installation.h"
#include "simulator/layouts.h"

namespace tessmark::sim {
namespace {

using namespace layout;
using namespace std::chrono_literals;

constexpr std::uint8_t kNewerProgram = 3;
constexpr std::uint8_t kAcknowledge = '2';
constexpr int kUsualTransferBaud = 38400;
/// Long enough for the host to have changed its rate and to be listening.
constexpr auto kEmptyRamCodeDelay = 500ms;

}  // namespace

Step Downloads::step_of(const Request& request) const {
    if (request.data.size() == kHeaderSize &&
        (expected_ == Step::Header || expected_ == Step::Block)) {
        return expected_;
    }
    if (request.begins({code::kProgram})) {
        return Step::Program;
    }
    return request.is({code::kProgramStatus}) ? Step::Status : Step::None;
}

std::optional<Reply> Downloads::intercept(const Request& request) {
    switch (step_of(request)) {
    case Step::Header:
        return take_header(request.data);
    case Step::Block:
        return take_packet_block(request.data);
    default:
        expected_ = Step::None;
        return std::nullopt;
    }
}

std::optional<Reply> Downloads::handle(const Request& request) {
    switch (step_of(request)) {
    case Step::Program:
        return begin(get_be(request.parameters(), {0}));
    case Step::Status:
        return finished_ ? Reply::ok() : Reply::refuse(code::kFail);
    default:
        return std::nullopt;
    }
}

void Downloads::on_reset() {
    expected_ = Step::None;
    if (const auto download = std::exchange(finished_, std::nullopt)) {
        apply(*download);
    }
}

Reply Downloads::begin(std::uint8_t kind) {
    const bool older = state().hardware.family == Family::Older;
    if (older ? kind > older_file::kDataset : kind != kNewerProgram) {
        return Reply::refuse(code::kOutOfRange);
    }
    program_kind_ = kind;
    image_.clear();
    piece_.clear();
    finished_.reset();
    expected_ = older ? Step::Block : Step::Header;
    return older ? Reply::ok() : Reply::ok(little_endian(state().block_size, 2));
}

Reply Downloads::take_packet_block(ByteSpan block) {
    if (image_.empty() && (!header_fits(state().hardware, block) ||
                           get_le(block, older_file::kContent) != program_kind_)) {
        expected_ = Step::None;
        return Reply::refuse(code::kHeaderRefused);
    }
    extend(image_, block);
    erase_flash();
    if (image_.size() >= get_le(image_, older_file::kBlockCount) * older_file::kBlockSize) {
        finished_ = complete(Download::Kind::Packets, image_.size());
    }
    return Reply::ok();
}

Reply Downloads::take_header(ByteSpan header) {
    if (!header_fits(state().hardware, header)) {
        expected_ = Step::None;
        return Reply::refuse(code::kHeaderRefused);
    }
    image_ = copy_of(header);
    expected_ = Step::RamCode;
    device().take_line(*this, transfer_baud());
    if (raw_step_size() == 0) {
        device().after(kEmptyRamCodeDelay, [this] { finish_raw_step(); });
    }
    return Reply::ok();
}

int Downloads::transfer_baud() const {
    const auto wanted = static_cast<int>(get_be(image_, header::kBaud));
    const bool free_to_choose = (state().features & State::kBaudFromHeader) != 0 &&
                                state().hardware.family == Family::Table;
    return free_to_choose && wanted != 0 ? wanted : kUsualTransferBaud;
}

void Downloads::receive(ByteSpan bytes) {
    for (const std::uint8_t byte : bytes) {
        if (expected_ == Step::None) {
            return;
        }
        piece_.push_back(byte);
        if (piece_.size() == raw_step_size()) {
            finish_raw_step();
        }
    }
}

std::size_t Downloads::raw_step_size() const {
    switch (expected_) {
    case Step::RamCode:
        return get_be(image_, header::kRamLength);
    case Step::RawHeader:
        return kHeaderSize;
    case Step::Block:
        return state().block_size + 1U;  // with its check byte
    default:
        return 1;
    }
}

// After a step that went wrong the device keeps the line and ignores it, until the host starts
// afresh.
void Downloads::finish_raw_step() {
    const Bytes piece = std::exchange(piece_, {});
    const std::uint32_t content = get_be(image_, header::kContent);
    if (expected_ == Step::RamCode && echo(xor_of(piece)) &&
        xor_of(piece) == get_be(image_, header::kRamCheck)) {
        extend(image_, piece);
        expected_ = Step::Content;
        if (content == header::kRamProgram) {
            finish_raw_download(Download::Kind::RamProgram, image_.size());
        }
    } else if (expected_ == Step::Content && piece.front() == content && echo(kAcknowledge)) {
        expected_ = Step::RawHeader;
    } else if (expected_ == Step::RawHeader && begins_with(image_, piece) && echo(kAcknowledge)) {
        erase_flash();
        expect_block_or_finish();
    } else if (expected_ == Step::Block && echo(xor_of(piece) ^ piece.back()) &&
               xor_of(piece) == 0) {
        extend(image_, cut(piece, 0, piece.size() - 1));
        expect_block_or_finish();
    } else {
        expected_ = Step::None;
    }
}

bool Downloads::echo(std::uint8_t byte) {
    const auto fault = device().strike({}, expected_);
    if (!fault) {
        device().send(Bytes{byte});
        return true;
    }
    if (fault->kind == FaultKind::WrongEcho || fault->kind == FaultKind::Refusal ||
        fault->kind == FaultKind::BadCrc) {
        device().send(Bytes{static_cast<std::uint8_t>(~byte)});
    }
    return fault->kind == FaultKind::LostReply;
}

void Downloads::expect_block_or_finish() {
    expected_ = Step::Block;
    const std::size_t size =
        kHeaderSize + get_be(image_, header::kRamLength) + get_be(image_, header::kDataLength);
    if (image_.size() >= size) {
        finish_raw_download(Download::Kind::Blocks, size);
    }
}

void Downloads::finish_raw_download(Download::Kind kind, std::size_t size) {
    device().release_line();
    apply(complete(kind, size));
    if (!device().line_taken()) {
        device().restart();
    }
}

void Downloads::erase_flash() {
    if (replaces_flash(state().hardware, image_)) {
        state().software_error = true;
    }
}

Download Downloads::complete(Download::Kind kind, std::size_t size) {
    expected_ = Step::None;
    return device().record().downloads.emplace_back(Download{
        kind, copy_of(cut(image_, 0, size)), copy_of(cut(image_, size)), device().host_baud()});
}

void Downloads::apply(const Download& download) {
    if (replaces_flash(state().hardware, download.image)) {
        state().software_error = !install(state(), download.image);
    }
    for (const auto& ability : device().abilities()) {
        ability->on_download(download);
    }
}

}  // namespace tessmark::sim
