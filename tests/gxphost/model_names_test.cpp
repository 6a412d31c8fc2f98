/*
 * Checks the names shown for interface codes and for pairs of type and variant, then the facts
 * that ValidatorSupport works out from one model. The name lookups are called without an object,
 * but the first test creates a sandbox and an English language object beforehand and keeps both
 * alive while it asks.
 */
#include <gtest/gtest.h>

#include "gxphost/validator_support.h"
#include "gxphost/zt_functions.h"
#include "services/texts.h"
#include "support/printers.h"
#include "support/sandbox.h"

namespace tessmark::test {
namespace {

TEST(ModelNames, InterfacesAreShownUnderTheirPublicNames) {
    const Sandbox sandbox;
    const LanguageObject english(sandbox.places().program, "en");
    EXPECT_EQ(ZtFunctions::interface_name("MDB"), "MDB (Multi-Drop Bus)");
    EXPECT_EQ(ZtFunctions::interface_name("ID3"), "MX26 (MX26)");
    // The lookup minds case: "mdb" is not taken for "MDB", and an unknown code comes back as
    // typed, marked "(N/A)".
    EXPECT_EQ(ZtFunctions::interface_name("mdb"), "mdb (N/A)");
}

TEST(ModelNames, OnlyTwoTypesHaveVariants) {
    // Variant 0x81 turns type 10 into "ZR60s" but leaves type 11 as "ZR5". Type 9 with 0x82 gives
    // an empty name, not "XXX".
    const std::tuple<int, int, const char*> cases[] = {{9, 0x80, "ZR5"}, {10, 0x81, "ZR60s"},
                                                       {9, 0x82, ""},    {11, 0x81, "ZR5"},
                                                       {6, 7, "ZR800"},  {4, 0, "XXX"}};
    for (const auto& [type, variant, name] : cases) {
        EXPECT_EQ(ZtFunctions::model_name(type, variant), name);
    }
}

TEST(ValidatorSupport, DerivesItsFactsFromTheModel) {
    ValidatorSupport support;
    // Spaces around the name and lower case must not stop it from being recognised.
    support.SetValidatorString(" zr60sd ");
    EXPECT_EQ(support.validator(), 4);
    EXPECT_EQ(support.InitialiseStyle(), 1);
    support.SetValidatorString("ZR800");
    EXPECT_TRUE(support.HasBarcode() && support.HasStacker());
    EXPECT_FALSE(support.UsesStackerThreshold() || support.ResetForSlotTime());
    support.SetValidatorString("ZT120");
    EXPECT_TRUE(support.VariableBezel() && support.UsesStackerThreshold() &&
                support.ResetForSlotTime());

    // The answers below must belong to 11, with nothing left over from the 5 set just before.
    support.SetValidator(5);
    support.SetValidator(11);
    EXPECT_EQ(support.DatasetType(), 2);
    EXPECT_TRUE(support.HasStacker());
}

}  // namespace
}  // namespace tessmark::test
