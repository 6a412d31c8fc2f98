/*
 * Runs bar patterns through the library's exported decoder and checks the result code together
 * with the digits. Patterns are written as letters, turned into sample widths, and passed with
 * output buffers sized from the number of samples.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "linklib/corvalink_binding.h"

namespace tessmark {
namespace {

const std::string kStart = "NNNN";
const std::string kStop = "WNN";
// Ten elements hold two digits, interleaved. Here the 1st, 3rd, 5th, 7th and 9th read WNNNW, a 1,
// and the others NWNNW, a 2.
const std::string k12 = "WNNWNNNNWW";
const std::string k90 = "NNWNNWWWNN";

// A code scanned backwards must give the same digits in the same order.
std::string reversed(std::string elements) {
    std::reverse(elements.begin(), elements.end());
    return elements;
}

TEST(BarCode, Decodes) {
    const struct {
        std::string elements;  ///< Narrow, wide or a spike.
        BarCodeResult result;
        // Digits read before the trouble are kept. In the bad character after "12", the second
        // digit reads WWNNW, three wide elements where a digit has two.
        std::string digits;
    } cases[] = {
        {kStart + k12 + k90 + kStop, BAR_CODE_OK, "1290"},
        {reversed(kStart + k12 + k90 + kStop), BAR_CODE_OK, "1290"},
        {kStart + "NS" + k12 + kStop, BAR_CODE_OK, "12"},
        {kStart + k12 + kStop + "S", BAR_CODE_OK, "12"},
        {"WNNN" + k12 + kStop, BAR_CODE_NO_START, ""},
        {kStart + k12 + "NNW", BAR_CODE_NO_STOP, ""},
        {kStart + k12 + "WWNWNNNNWW" + kStop, BAR_CODE_BAD_CHARACTER, "12"},
        {kStart + kStop, BAR_CODE_BAD_CHARACTER, ""},
        {"N", BAR_CODE_NO_START, ""},
        {"", BAR_CODE_NO_START, ""},
    };
    for (const auto& [elements, result, expected] : cases) {
        // One sample of 255 comes before the pattern, so even the empty pattern passes one sample.
        Bytes samples{255};
        for (const char element : elements) {
            samples.push_back(element == 'N' ? 10 : element == 'W' ? 20 : 90);
        }
        // "1290" makes 28 samples, which gives 5 bytes of room for its 4 digits.
        Bytes digits(samples.size() / 5);
        Bytes bits(samples.size());
        std::uint8_t count = 0;
        EXPECT_EQ(CorvalinkBinding().ProcessBarCodeData(samples.data(), samples.size(),
                                                        digits.data(), &count, bits.data()),
                  result)
            << elements;
        EXPECT_EQ(ByteView(digits).text(0, count), expected) << elements;
    }
}

}  // namespace
}  // namespace tessmark
