#include <QCoreApplication>

#include "cctalk/bus/packet.h"
#include "cctalk/tool/device_search.h"
#include "platform/shared_library.h"
#include "simulator/cctalk/validator.h"
#include "simulator/state.h"
#include "support/fuzz_files.h"
#include "support/fuzzing.h"
#include "support/fuzzing/scripted_waits.h"

using namespace tessmark;
using namespace tessmark::ccTalk;
using tessmark::test::require;

namespace {

constexpr int kPort = 1;

/// What the input does to the validator's next answer. Once the input ends, the validator is
/// silent.
enum class Turn { Answer, Silence, Refusal, OtherData, Count };

/// The simulator's ccTalk validator behind a stand-in for prv_serial. It hears the host in whatever
/// link mode and key the host's record holds at the time, so every exchange ends at once: a silent
/// one does not open the port, and every other reply is a whole packet.
struct Line {
    sim::State state{{.model = sim::Model::CcTalk}};
    sim::cctalk::Validator validator;
    const cctDevice* host = nullptr;
    ByteView script;
    Bytes queue;

    std::uint8_t take() {
        if (script.empty()) {
            return 0;
        }
        const std::uint8_t byte = script[0];
        script = script.from(1);
        return byte;
    }

    ByteView take(std::int64_t most) {
        const ByteView taken =
            script.slice(0, std::min<std::int64_t>(take() % (most + 1), script.length()));
        script = script.from(taken.length());
        return taken;
    }

    sim::cctalk::Link link() const {
        using sim::cctalk::Link;
        return host->Encrypted ? Link::Encrypted : host->Checksum8bit ? Link::Checksum : Link::Crc;
    }

    /// Begins the exchange: the next turn of the script decides whether the port opens.
    bool open() {
        queue.clear();
        turn = script.empty() ? Turn::Silence
                              : static_cast<Turn>(take() % static_cast<int>(Turn::Count));
        return turn != Turn::Silence;
    }

    void hear(ByteView packet) {
        // A single-wire bus echoes all that the host sends.
        append(queue, packet);
        const auto key = key_digits(host->Key);
        const auto request = sim::cctalk::unpacked(packet.to_bytes(), link(), key);
        if (!request) {
            return;
        }
        auto answer = validator.answer(*request, state);
        constexpr std::uint8_t kAcknowledge = 0;
        constexpr std::uint8_t kRefuse = 5;
        std::uint8_t header = kAcknowledge;
        if (turn == Turn::OtherData) {
            answer = take(kLongestReplyData).to_bytes();
        } else if (turn == Turn::Refusal || !answer) {
            header = kRefuse;
            answer = Bytes();
        }
        append(queue, sim::cctalk::packed({.destination = host->HostAddress,
                                           .source = host->Address,
                                           .header = header,
                                           .data = *answer},
                                          link(), key));
    }

    Turn turn = Turn::Answer;
};

Line& line() {
    static Line line;
    return line;
}

std::int16_t OpenPort(std::uint8_t, std::int32_t) {
    return line().open() ? 0 : 1;
}

std::int16_t ClosePort() {
    return 0;
}

std::uint8_t send_serial_data(const std::uint8_t* bytes, std::int32_t count) {
    line().hear({bytes, static_cast<std::size_t>(count)});
    return 1;
}

std::int32_t get_length_of_queue(const std::int32_t*) {
    return static_cast<std::int32_t>(line().queue.size());
}

std::uint8_t read_serial_data(std::uint8_t* destination, const std::int32_t* count) {
    Bytes& queue = line().queue;
    const auto taken = std::min<std::size_t>(queue.size(), static_cast<std::size_t>(*count));
    std::copy_n(queue.begin(), taken, destination);
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
    return 1;
}

void* prv_serial_function(std::string_view name) {
    const std::pair<std::string_view, void*> functions[] = {
        {"OpenPort", reinterpret_cast<void*>(&OpenPort)},
        {"ClosePort", reinterpret_cast<void*>(&ClosePort)},
        {"send_serial_data", reinterpret_cast<void*>(&send_serial_data)},
        {"get_length_of_queue", reinterpret_cast<void*>(&get_length_of_queue)},
        {"read_serial_data", reinterpret_cast<void*>(&read_serial_data)},
    };
    for (const auto& [known, address] : functions) {
        if (known == name) {
            return address;
        }
    }
    return nullptr;
}

class NoView : public TrafficView {
    void flash_lamp(Direction) override {}
    void show_traffic(Direction, const QString&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    ::setenv("TESSMARK_PORTS", "1=/dev/null", 1);
    provide_library("prv_serial", prv_serial_function);
    return 0;
}

/// The first byte sets the validator up: DES (bit 0) and trusted mode (bit 1). Each later one takes
/// a turn of the bus. Whatever the device answers, the search ends, and only a device that answered
/// counts as found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The simulated line answers at once: no exchange needs a thread of its own, nor real time.
    static test::ScriptedWaits waits;
    use_wait_backend(&waits);
    static test::Nobody nobody;
    static Session session({.program = TESSMARK_PROGRAM_DIR,
                            .configuration = test::fuzz_folder().path(),
                            .documents = test::fuzz_folder().path(),
                            .data = test::fuzz_folder().path()},
                           nobody);
    static NoView view;
    static Bus bus = [] {
        Bus loaded(session, view);
        loaded.load_commands();
        return loaded;
    }();
    session.ComPort = kPort;

    const ByteView input(data, size);
    Line& bus_line = line();
    bus_line.validator = sim::cctalk::Validator{};
    bus_line.validator.des = size != 0 && (data[0] & 1) != 0;
    bus_line.validator.trusted = size != 0 && (data[0] & 2) != 0;
    bus_line.script = input.from(std::min<std::int64_t>(1, input.length()));

    cctDevice device{.Address = kBillValidator, .HostAddress = kHostAddress, .Key = "123456"};
    bus_line.host = &device;
    DesCipher des;
    des.set_key(std::to_array<std::uint8_t>({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
    DeviceSearch search(session, bus, des, device, [](const QString&) {});
    try {
        require(!search.BusCheck() || (device.Active && !search.findings().link_mode.isEmpty()));
    } catch (const RuntimeError&) {
        // What the error trap shows: a table command that a reply cannot fill, say.
    }
    return 0;
}
