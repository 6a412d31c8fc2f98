/*
 * Feeds raw bytes to the frame decoder whole and to the byte receiver one at a time, and requires
 * a valid packet to rebuild to exactly its own frame. The same bytes are then offered as a test
 * reply to four sensor layouts, where a reply that was not recorded must leave no verdict behind.
 */
#include "diagnostics/automatic/diag_frame.h"
#include "diagnostics/automatic/diag_link.h"
#include "diagnostics/automatic/measurements.h"
#include "diagnostics/automatic/test_report.h"
#include "support/fuzzing.h"

using namespace tessmark;
using namespace tessmark::diagnostics;

namespace {

using tessmark::test::require;

/// A packet has data only if it is the very frame that would carry that data.
void check(const DiagPacket& packet) {
    // Valid is tested first because front() on an empty frame is undefined.
    require(packet.Valid ? packet.Frame == request_frame(packet.Frame.front(),
                                                         DiagCommand{packet.Code}, packet.Data)
                         : packet.Data.empty() && packet.Code == 0);
}

/// Whatever a reply holds, nothing passes unless it was recorded.
void judge(const SensorLayout& layout, ByteView data) {
    RunResults results;
    // The runs are marked as made, so a verdict given without readings would show up in the
    // report.
    results.PositionTestRun = results.LensTestRun = results.StackerTestRun = true;
    results.PositionTestPassed = true;
    // A later reader is tried only when those before it refused the bytes.
    const bool recorded = record_position_reply(layout, data, results) ||
                          record_lens_reply(layout, data, results) ||
                          (layout.StackerFitted && record_stacker_reply(layout, data, results));
    for (const ReportRow& row : report_of(layout, results).rows) {
        require(recorded || row.verdict == Verdict::NotTested);
    }
    CalIndex::DecodeTestStatus(data.empty() ? 0 : data[0], layout);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    check(decode_frame(input));
    DiagPacket received;
    for (const std::uint8_t byte : input) {
        CalIndex::ReceiveByte(byte, received, [] {});
    }
    check(received);
    static const std::array layouts{InitCalDataZR5(), InitCalDataZR5Sync(), InitCalDataZR60(),
                                    InitCalDataZR60Sync()};
    for (const SensorLayout& layout : layouts) {
        judge(layout, input);
    }
    return 0;
}
