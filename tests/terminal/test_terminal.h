#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "base/bytes.h"

namespace tessmark::test {

/// A pseudo-terminal whose far end the test plays by hand, byte by byte.
class TestTerminal {
public:
    struct Line {
        unsigned baud = 0;
        bool two_stop_bits = false;
    };

    TestTerminal();
    TestTerminal(const TestTerminal&) = delete;
    TestTerminal& operator=(const TestTerminal&) = delete;
    ~TestTerminal();

    const std::string& path() const { return path_; }
    /// Makes this the only port of the port map.
    void map_as(int port) const;

    /// Fewer than `count` bytes only when the rest does not come in time.
    Bytes read(std::size_t count, std::chrono::milliseconds patience = std::chrono::seconds(20));
    /// Whether nothing has been sent that was not read.
    bool is_quiet() { return read(1, std::chrono::milliseconds(50)).empty(); }
    void write(const Bytes& bytes);
    Line line() const;
    void unplug();

private:
    int master_;
    std::string path_;
    int slave_;  ///< Held, or the master would fail to read between two users of the port.
};

}  // namespace tessmark::test
