#include "linklib/receiver.h"

#include <algorithm>

namespace tessmark::link {
namespace {

constexpr std::size_t kMaxCaptured = 255;
constexpr std::size_t kMaxQueuedEchoes = 1024;

}  // namespace

Answer::Answer(ByteView data) : size_(data.size()) {
    ByteEditor(bytes_).set_bytes(0, data);
}

void Receiver::port_opened() {
    const std::lock_guard lock(mutex_);
    lost_ = false;
    echoes_.clear();
}

void Receiver::take(ByteView bytes) {
    const std::lock_guard lock(mutex_);
    for (const std::uint8_t byte : bytes) {
        if (!bulk_) {
            capturing_ ? capture(byte) : ParseRxByte(byte);
        } else if (!bulk_->empty()) {
            bulk_->front() = byte;
            bulk_ = bulk_->subspan(1);
        }
    }
    if (bulk_ || capturing_) {
        changed_.notify_all();
    }
}

void Receiver::port_lost() {
    const std::lock_guard lock(mutex_);
    lost_ = true;
    changed_.notify_all();
}

void Receiver::ParseRxByte(std::uint8_t byte) {
    if (!parser_.feed(byte)) {
        return;
    }
    log_.received(parser_.packet());
    if (parser_.sequence() == sequence_) {
        sequence_ ^= kSequenceBit;
        reply_.emplace(parser_.data());
        changed_.notify_all();
    }
}

void Receiver::capture(std::uint8_t byte) {
    if (echoes_.size() < kMaxQueuedEchoes) {
        echoes_.push_back(byte);
    }
    captured_.push_back(byte);
    if (captured_.size() > kMaxCaptured) {
        captured_.clear();
    }
}

void Receiver::set_aborted(bool aborted) {
    const std::lock_guard lock(mutex_);
    aborted_ = aborted;
    changed_.notify_all();
}

bool Receiver::is_aborted() const {
    const std::lock_guard lock(mutex_);
    return aborted_;
}

bool Receiver::sleep_until(Deadline deadline) {
    std::unique_lock lock(mutex_);
    return !changed_.wait_until(lock, deadline, [this] { return aborted_; });
}

std::uint8_t Receiver::sequence() const {
    const std::lock_guard lock(mutex_);
    return sequence_;
}

void Receiver::set_sequence(std::uint8_t sequence) {
    const std::lock_guard lock(mutex_);
    sequence_ = sequence;
}

std::uint8_t Receiver::expect_reply(bool to_sync) {
    const std::lock_guard lock(mutex_);
    reply_.reset();
    if (to_sync) {
        sequence_ = kSequenceBit;
    }
    return sequence_;
}

std::optional<Answer> Receiver::wait_reply(Deadline deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return reply_.has_value(); });
    return reply_;
}

void Receiver::copy_last_packet(ReplyPacket& record) const {
    const std::lock_guard lock(mutex_);
    record.length = static_cast<std::uint8_t>(parser_.packet().size());
    ByteEditor(record.data).set_bytes(0, parser_.packet());
}

void Receiver::set_capturing(bool capturing) {
    const std::lock_guard lock(mutex_);
    capturing_ = capturing;
    echoes_.clear();
    if (capturing) {
        captured_.clear();
    }
}

void Receiver::empty_echo_cell() {
    const std::lock_guard lock(mutex_);
    captured_.clear();
    if (!echoes_.empty()) {
        echoes_.pop_front();
    }
}

bool Receiver::wait_echo(std::uint8_t expected, Deadline deadline) {
    const auto echoed = [&] { return !echoes_.empty() && echoes_.front() == expected; };
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [&] { return echoed() || aborted_ || lost_; });
    return echoed() && !aborted_;
}

bool Receiver::verify(ByteView pattern, Bytes& captured) {
    const std::lock_guard lock(mutex_);
    captured = captured_;
    if (!capturing_ || captured.size() < pattern.size()) {
        return false;
    }
    if (std::find(captured.begin(), captured.end(), '\r') != captured.end()) {
        captured_.clear();
    }
    return pattern.empty() || std::search(captured.begin(), captured.end(), pattern.begin(),
                                          pattern.end()) != captured.end();
}

void Receiver::start_bulk(std::span<std::uint8_t> buffer) {
    const std::lock_guard lock(mutex_);
    bulk_ = buffer;
}

bool Receiver::wait_bulk(Deadline deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return bulk_->empty() || aborted_ || lost_; });
    const bool filled = bulk_->empty();
    bulk_.reset();
    return filled;
}

}  // namespace tessmark::link
