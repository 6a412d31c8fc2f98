#include <optional>

#include "linklib/receiver.h"
#include "support/fuzzing.h"

using namespace tessmark;
using namespace tessmark::link;
using tessmark::test::require;

namespace {

/// The input as a list of what the reader thread and the waiting thread do, one after another.
class Steps {
public:
    explicit Steps(ByteView input) : input_(input) {}

    bool done() const { return position_ >= input_.length(); }
    std::uint8_t byte() { return done() ? 0 : input_[position_++]; }
    ByteView bytes(std::int64_t most) {
        const std::int64_t count = std::min<std::int64_t>(byte() % (most + 1), left());
        const ByteView taken = input_.slice(position_, count);
        position_ += count;
        return taken;
    }

private:
    std::int64_t left() const { return input_.length() - position_; }

    ByteView input_;
    std::int64_t position_ = 0;
};

/// Every wait ends at once: the reader has given all that it had.
const Deadline kPast{};

void check_answer(const std::optional<Answer>& answer) {
    require(!answer || answer->data().size() <= gxp::kMaxDataLength);
}

}  // namespace

/// Whatever came before, once capture and bulk read are over, a clean packet that comes after one
/// idle byte and the request is the reply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PacketLog log;
    Receiver receiver(log);
    receiver.port_opened();
    Bytes bulk;
    bool bulk_started = false;
    Steps steps({data, size});
    while (!steps.done()) {
        switch (steps.byte() % 12) {
        case 0:
            receiver.take(steps.bytes(64));
            break;
        case 1:
            receiver.expect_reply((steps.byte() & 1) != 0);
            break;
        case 2:
            check_answer(receiver.wait_reply(kPast));
            break;
        case 3:
            receiver.set_capturing((steps.byte() & 1) != 0);
            break;
        case 4:
            receiver.empty_echo_cell();
            break;
        case 5:
            receiver.wait_echo(steps.byte(), kPast);
            break;
        case 6: {
            Bytes captured;
            receiver.verify(steps.bytes(8), captured);
            require(captured.size() <= 255);
            break;
        }
        case 7:
            if (!bulk_started) {
                bulk.assign(steps.byte(), 0);
                receiver.start_bulk(bulk);
                bulk_started = true;
            }
            break;
        case 8:
            if (bulk_started) {
                receiver.wait_bulk(kPast);
                bulk_started = false;
            }
            break;
        case 9: {
            ReplyPacket record{};
            receiver.copy_last_packet(record);
            break;
        }
        case 10:
            receiver.set_sequence(steps.byte());
            break;
        default:
            (steps.byte() & 1) != 0 ? receiver.port_lost() : receiver.port_opened();
            break;
        }
    }
    if (bulk_started) {
        receiver.wait_bulk(kPast);
    }
    receiver.set_capturing(false);
    const Bytes reply{static_cast<std::uint8_t>(gxp::Reply::Ok), 0x5A};
    // The idle byte may complete a stray packet, which the request that follows forgets.
    receiver.take(Bytes{0});
    const Frame frame(receiver.expect_reply(true), reply);
    receiver.take(frame.wire_bytes());
    const auto answer = receiver.wait_reply(kPast);
    require(answer && answer->data().to_bytes() == reply);
    return 0;
}
