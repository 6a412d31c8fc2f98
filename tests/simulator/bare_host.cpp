#include "bare_host.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tessmark::sim {
namespace {

constexpr int kPatienceMs = 15'000;
const Bytes kOk{0xF0};

bool readable(int port, int milliseconds) {
    pollfd watched{port, POLLIN};
    return poll(&watched, 1, milliseconds) == 1;
}

}  // namespace

BareHost::BareHost(const Simulator& simulator, std::uint8_t address)
    : port_(open(simulator.path().c_str(), O_RDWR | O_NOCTTY)), address_(address) {
    EXPECT_GE(port_, 0);
}

BareHost::~BareHost() {
    close(port_);
}

void BareHost::set_baud(int rate) const {
    termios2 settings{};
    ioctl(port_, TCGETS2, &settings);
    settings.c_cflag = (settings.c_cflag & ~CBAUD) | BOTHER;
    settings.c_ispeed = settings.c_ospeed = rate;
    ioctl(port_, TCSETS2, &settings);
}

void BareHost::write(ByteSpan bytes) const {
    EXPECT_EQ(::write(port_, bytes.data(), bytes.size()), std::ssize(bytes));
}

Bytes BareHost::read(std::size_t count) const {
    Bytes bytes;
    std::uint8_t byte = 0;
    while (bytes.size() < count && readable(port_, kPatienceMs) && ::read(port_, &byte, 1) == 1) {
        bytes.push_back(byte);
    }
    return bytes;
}

bool BareHost::quiet() const {
    return !readable(port_, 0);
}

void BareHost::send(const Bytes& command) {
    sequence_ = sequence_ || command == Bytes{0x11};
    write(framed({address_, sequence_, command}));
}

Bytes BareHost::ask(const Bytes& command) {
    send(command);
    PacketReader reader;
    for (Bytes byte = read(1); !byte.empty(); byte = read(1)) {
        if (const auto packet = reader.feed(byte.front())) {
            EXPECT_EQ(packet->sequence, sequence_);
            sequence_ = !sequence_;
            return packet->data;
        }
    }
    return {};
}

Bytes BareHost::read_memory(std::uint32_t address, std::size_t address_width) {
    const Bytes reply =
        ask(joined({Bytes{0x30, 0x05, 0x15, 0x01}, big_endian(address, address_width)}));
    return copy_of(cut(reply, 1, 128));
}

bool BareHost::download_packets(const Bytes& file) {
    bool good = ask({0x11}) == kOk && ask({0x0B, file[5]}) == kOk;
    for (std::size_t offset = 0; good && offset < file.size(); offset += 128) {
        good = ask(copy_of(cut(file, offset, 128))) == kOk;
    }
    return good && ask({0x16}) == kOk && ask({0x01}) == kOk;
}

bool BareHost::download_blocks(const Bytes& file, int rate) {
    const Bytes header = copy_of(cut(file, 0, 128));
    if (ask({0x11}) != kOk || ask({0x0B, 3}) != Bytes{0xF0, 0x00, 0x10} || ask(header) != kOk) {
        return false;
    }
    set_baud(rate);
    const ByteSpan ram_code = cut(file, 128, get_be(file, {7, 4}));
    Bytes data = copy_of(cut(file, 128 + ram_code.size()));
    pad_to(data, 4096);
    bool good = echoed(ram_code, file[16]);
    if (file[6] != 'b') {
        good = good && echoed(Bytes{file[6]}, '2') && echoed(header, '2');
    }
    for (std::size_t offset = 0; good && offset < data.size(); offset += 4096) {
        const ByteSpan block = cut(data, offset, 4096);
        good = echoed(joined({block, Bytes{xor_of(block)}}), xor_of(block));
    }
    set_baud(9600);
    return good;
}

bool BareHost::echoed(ByteSpan bytes, std::uint8_t expected) const {
    write(bytes);
    return read(1) == Bytes{expected};
}

}  // namespace tessmark::sim
