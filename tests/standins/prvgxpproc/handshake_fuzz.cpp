#include "gxphost/session.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::demand_encryption;
using tessmark::test::DeviceRun;

namespace {

/// The encrypted link's own library from its port upwards: the key exchange, and the first
/// encrypted commands that a connection sends.
void shake_hands(DeviceRun& run) {
    const PortGuard port = run.session.open_encrypted_port();
    GXPBNVModule& validator = run.session.encrypted_validator();
    if (port && validator.probe_encryption() && validator.connect()) {
        validator.poll();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    DeviceRun::record_if_asked(
        shake_hands,
        {{"zt60", {.model = Model::ZT60}, {}, demand_encryption}, {"zr5", {.model = Model::ZR5}}},
        DeviceRun::Link::Terminal);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, shake_hands, DeviceRun::Link::Terminal);
}
