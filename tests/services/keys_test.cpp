/*
 * Checks the random draw, the decision to accept or refuse a DES key, and the judging of typed
 * text. The key test keeps one sandbox and environment throughout and replaces the weak-key list
 * on disk between calls, so later answers depend on the list written last.
 */
#include "services/keys.h"

#include <set>

#include <gmock/gmock.h>

#include "support/sandbox.h"
#include "support/scripted_prompts.h"

namespace tessmark::test {
namespace {

TEST(Keys, RandomNumbersReachBothEndsAndNoFurther) {
    std::set<int> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        drawn.insert(ccTalk::RandomInRange(-1, 2));
    }
    // If the four values are equally likely, the chance of missing one in 1000 draws is about 4 ×
    // 0.75^1000, so this does not fail by bad luck.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(ccTalk::RandomInRange(5, 5), 5);
    // This range holds 2^31 + 1 values, more than an int can count.
    EXPECT_THROW(ccTalk::RandomInRange(-1, INT32_MAX), RuntimeError);
}

TEST(Keys, WeakKeysAndTheKeyInUseAreRefusedAndADamagedListIsAnError) {
    const Sandbox sandbox;
    ScriptedPrompts prompts;
    const Environment environment(sandbox.places(), prompts);
    const DesKey in_use{1, 2, 3, 4, 5, 6, 7, 8};
    const auto acceptable = [&](const DesKey& key) {
        return ccTalk::IsDesKeyAcceptable(environment, key, in_use);
    };
    EXPECT_FALSE(acceptable(in_use));
    EXPECT_FALSE(acceptable({1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(acceptable({0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1}));
    EXPECT_TRUE(acceptable(ccTalk::random_des_key(environment, in_use, 1, 2)));

    const QString list = sandbox.program_file("WeakKeys.csv");
    const auto write_list = [&](std::string_view text) {
        QFile::remove(list);
        write_file_atomically(list, bytes_of(text));
    };
    // The ninth field does not keep the row from matching the key.
    write_list("0,0,0,0,0,0,0,0,FF\r\n");
    EXPECT_FALSE(acceptable({}));
    // Fields are hexadecimal, so a last field of 100 means 256, one more than a byte holds.
    for (const char* damaged : {"", "1,2,3", "0,0,0,0,0,0,0,100", "0,0,0,0,0,0,0,x"}) {
        write_list(damaged);
        EXPECT_THROW(acceptable({}), RuntimeError) << damaged;
    }
}

TEST(Keys, TypedTextsAreJudgedByTheirFirstOrLastCharacters) {
    // Only the first two characters count: 12G passes in spite of its G, and an empty text passes
    // too.
    for (const char* text : {"", "7", "7f", "A9", "12G"}) {
        EXPECT_TRUE(is_hex_pair(text)) << text;
    }
    EXPECT_FALSE(is_hex_pair("G1") || is_hex_pair("1G"));
    EXPECT_TRUE(last_char_alnum("-z"));
    EXPECT_FALSE(last_char_alnum("") || last_char_alnum("z-") || last_char_alnum("é"));
}

}  // namespace
}  // namespace tessmark::test
