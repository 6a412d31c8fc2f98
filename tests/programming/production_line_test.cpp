/*
 * Feeds validators one after another to a ProductionLine and checks, look by look, whether each
 * counts as new. A sequence gets a fresh line and its looks run in order, because an answer
 * depends on the looks before it.
 */
#include "programming/production_line.h"

#include <gtest/gtest.h>

namespace tessmark::programming {
namespace {

// Counts as blank, just as 0 does: after 101 neither of them is a new validator, and 101 is still
// the old one when it can be read again.
constexpr std::uint32_t kAllOnes = 0xFFFF'FFFF;
// No validator at all. It ends the memory of the line, so that a blank number counts as new once
// more.
const Presence kEmpty;

Presence serial(std::uint32_t number) {
    return {true, number};
}

struct Look {
    Presence found;
    bool is_new;
};

struct Sequence {
    const char* name;
    std::vector<Look> looks;
};

class LineOfValidators : public testing::TestWithParam<Sequence> {};

TEST_P(LineOfValidators, TellsANewValidatorOnlyByASerialNumberThatIsNotBlank) {
    ProductionLine line;
    for (std::size_t i = 0; i < GetParam().looks.size(); ++i) {
        const Look& look = GetParam().looks[i];
        EXPECT_EQ(line.is_new(look.found), look.is_new) << "look " << i;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Swaps, LineOfValidators, testing::Values(
    Sequence{"AnotherNumber", {{serial(101), true}, {serial(101), false}, {serial(102), true}}},
    Sequence{"BlankAndBlank", {{serial(kAllOnes), true}, {serial(0), false},
                               {serial(kAllOnes), false}}},
    Sequence{"NumberThenBlank", {{serial(101), true}, {serial(kAllOnes), false}, {serial(0), false},
                                 {serial(101), false}, {serial(102), true}}},
    Sequence{"BlankThenNumber", {{serial(0), true}, {serial(101), false}}},
    Sequence{"BlankAfterAnEmptyLine", {{serial(0), true}, {kEmpty, false}, {serial(0), true}}}),
    [](const auto& test) { return test.param.name; });
// clang-format on

}  // namespace
}  // namespace tessmark::programming
