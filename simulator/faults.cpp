#include "simulator/faults.h"

namespace tessmark::sim {
namespace {

bool concerns(const Fault& fault, ByteSpan command, Step step) {
    return (fault.step == Step::None || fault.step == step) &&
           begins_with(carries_file_data(step) ? ByteSpan() : command, fault.command);
}

}  // namespace

std::optional<Fault> Faults::strike(ByteSpan command, Step step) {
    std::optional<Fault> striking;
    for (Fault& fault : waiting_) {
        if (!concerns(fault, command, step)) {
            continue;
        }
        if (fault.nth > 1) {
            --fault.nth;
        } else if (!striking && fault.times > 0) {
            striking = fault;
            fault.times = fault.kind == FaultKind::Unplug ? 0 : fault.times - 1;
            ++struck_;
        }
    }
    return striking;
}

}  // namespace tessmark::sim
