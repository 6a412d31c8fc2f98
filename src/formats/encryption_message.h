#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

/// The messages of the remote encryption service. Requests and replies alike are a header text in
/// 1020 bytes, the index of the last byte, the file, and a check byte.
namespace tessmark {

/// It holds keys: neither it nor the message made from it may reach a log.
struct EncryptionRequest {
    std::string user;
    std::string file_name;
    std::string_view file_type;
    std::int32_t key = 0;
    std::int32_t insert = 0;
    std::int32_t backdoor = 0;
};

/// Characters that could start another header field become "_". Throws Overflow when the header
/// text does not fit.
Bytes BuildRequest(const EncryptionRequest& request, ByteView file);

/// Collects one reply from the pieces in which it arrives.
class EncryptionReply {
public:
    enum class State { Incomplete, Complete, Corrupt, TooLong };

    explicit EncryptionReply(std::int64_t max_length) : max_length_(max_length) {}

    /// Ignored once the reply is no longer Incomplete.
    void receive(ByteView piece);

    State state() const { return state_; }
    /// Whether more of this reply may still arrive, whatever the verdict on it.
    bool is_unfinished() const;
    /// The service's failure code, known as soon as the header is; 0 for none.
    std::int32_t error() const { return error_; }
    /// The file of a Complete reply.
    ByteView file() const;

private:
    State judge();
    bool read_header();

    std::int64_t max_length_;
    Bytes message_;
    std::int64_t last_index_ = 0;
    std::int32_t error_ = 0;
    State state_ = State::Incomplete;
};

}  // namespace tessmark
