#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"

namespace tessmark::test {

/// The device's replies of one run, one exchange after another. Each reply is a length byte and
/// that many bytes; the length kSilence stands for an exchange that gets no reply, and so does
/// every exchange after the end.
class ReplyScript {
public:
    static constexpr std::uint8_t kSilence = 0xFF;

    ReplyScript() = default;
    explicit ReplyScript(ByteView input) : input_(input.to_bytes()) {}

    /// The next reply; empty for silence.
    std::optional<Bytes> next();
    /// Takes the byte as a choice among `count`, 0 once the script has ended.
    int choose(int count);

    /// Appends a choice as `choose` would take it.
    void append_choice(int choice);
    /// Appends a reply as `next` would give it back.
    void append(const std::optional<Bytes>& reply);
    const Bytes& bytes() const { return input_; }

private:
    Bytes input_;
    std::size_t position_ = 0;
};

}  // namespace tessmark::test
