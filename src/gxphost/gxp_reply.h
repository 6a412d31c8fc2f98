#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include <QString>

#include "base/gxp_codes.h"
#include "linklib/corvalink.h"

namespace tessmark {

using EeBlock = std::array<std::uint8_t, gxp::kEepromBlockSize>;
using MemoryBlock = std::array<std::uint8_t, gxp::kMemoryBlockSize>;

/// The outcome of one exchange, plain or encrypted. It holds only what this exchange received, so
/// neither an earlier reply nor padding can be mistaken for data. Offsets count the reply code as
/// byte 0, and reading beyond the end throws OutOfRange: ask `ok_with` first.
class GxpReply {
public:
    /// No reply.
    GxpReply() = default;
    explicit GxpReply(const ReplyPacket& packet);
    explicit GxpReply(ByteView bytes);

    /// A ReplyStatus, or the first byte of a reply that has no generic reply code.
    int status() const { return status_; }
    bool answered() const { return !bytes_.empty(); }
    /// The generic reply code; 0 when there is none.
    std::uint8_t code() const { return answered() ? bytes_.front() : 0; }
    bool is(gxp::Reply reply) const { return code() == reply; }
    bool ok() const { return is(gxp::Reply::Ok); }
    /// Whether the reply is OK and carries at least `count` bytes after its code.
    bool ok_with(int count) const { return ok() && length() > count; }
    /// For the reply to POLL, which gives the error as its code or among its events.
    bool reports_software_error() const;

    int length() const { return static_cast<int>(bytes_.size()); }
    std::uint8_t operator[](int offset) const { return bytes()[offset]; }
    /// The whole reply, code first.
    ByteView bytes() const& { return bytes_; }
    /// What follows the code.
    ByteView data() const& { return bytes().from(answered() ? 1 : 0); }
    ByteView bytes() && = delete;
    ByteView data() && = delete;

    QString text(int offset, int count) const;
    /// All that follows the code, one character a byte.
    QString text() const;

    /// The first bytes after the code, as a std::array. Empty for a refusal or a short reply.
    template <class Array>
    std::optional<Array> payload() const {
        Array result{};
        if (!ok_with(static_cast<int>(result.size()))) {
            return std::nullopt;
        }
        std::copy_n(bytes_.begin() + 1, result.size(), result.begin());
        return result;
    }

private:
    int status_ = REPLY_TIMED_OUT;
    Bytes bytes_;
};

/// What a query read, empty when it failed, together with the reply code.
template <class Value>
struct Reading : std::optional<Value> {
    /// 0 when no reply came, and when an OK reply was too short to use.
    std::uint8_t code = 0;
};

}  // namespace tessmark
