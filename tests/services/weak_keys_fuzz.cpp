#include "services/keys.h"
#include "support/fuzz_files.h"
#include "support/fuzzing.h"

using namespace tessmark;
using tessmark::test::require;

/// The input is the list of weak keys beside the program. A key that it lists, or that equals the
/// other one, is never acceptable; a list that cannot be read refuses every key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::Nobody nobody;
    static const Environment environment(
        {.program = test::fuzz_folder().path(), .configuration = test::fuzz_folder().path()},
        nobody);
    const ByteView input(data, size);
    test::put_file("WeakKeys.csv", input);

    DesKey candidate{};
    ByteEditor(candidate).set_bytes(0, input.slice(0, std::min<std::int64_t>(8, input.length())));
    try {
        require(!ccTalk::IsDesKeyAcceptable(environment, candidate, candidate));
        ccTalk::IsDesKeyAcceptable(environment, candidate, DesKey{});
    } catch (const RuntimeError&) {
        // A damaged list: no key goes unchecked.
    }
    return 0;
}
