#include <array>

#include "services/secrets.h"
#include "support/fuzz_files.h"
#include "support/fuzzing.h"

using namespace tessmark;
using tessmark::test::require;

namespace {

constexpr std::array kKeys{secret::kFixedKeyLow, secret::kFixedKeyHigh, secret::kCcTalkCode,
                           secret::kCcTalkDesKey, secret::kDefaultCcTalkKey};

}  // namespace

/// The input is the keys file. A key that is stored reads back as stored, and leaves the others as
/// they were; a file that cannot be read is never written over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = test::put_file("keys.json", {data, size});
    Secrets secrets(path);
    std::array<QString, kKeys.size()> before;
    try {
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            before[i] = secrets.text(kKeys[i]);
        }
    } catch (const RuntimeError&) {
        try {
            Secrets(path).set_text(secret::kCcTalkCode, "1");
        } catch (const RuntimeError&) {
        }
        require(read_file(path) == Bytes(data, data + size));
        return 0;
    }
    const QString stored = before[2] + "1";
    Secrets(path).set_text(secret::kCcTalkCode, stored);
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        require(secrets.text(kKeys[i]) == (i == 2 ? stored : before[i]));
    }
    return 0;
}
