#include "base/bytes.h"

#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "base/crc16.h"
#include "base/runtime_error.h"

namespace tessmark {
namespace {

int error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return static_cast<int>(error.number());
    }
    return 0;
}

TEST(ByteView, ReadsBothByteOrders) {
    const Bytes bytes{0x81, 0x02, 0x03, 0xF4};
    const ByteView view(bytes);
    EXPECT_EQ(view.be32(0), 0x810203F4U);
    EXPECT_EQ(view.le32(0), 0xF4030281U);
    EXPECT_EQ(view.be16(2), 0x03F4);
    EXPECT_EQ(view.number(1, 3, ByteOrder::Little), 0xF40302U);
}

TEST(ByteView, RefusesEveryAccessOutsideItsBytes) {
    const Bytes bytes(4);
    const ByteView view(bytes);
    constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(error_of([&] { view.u8(4); }), 9);
    EXPECT_EQ(error_of([&] { view.u8(-1); }), 9);
    EXPECT_EQ(error_of([&] { view.be16(3); }), 9);
    EXPECT_EQ(error_of([&] { view.slice(2, kHuge); }), 9);
    EXPECT_EQ(error_of([&] { view.slice(2, -1); }), 9);
    EXPECT_EQ(error_of([&] { view.from(5); }), 9);
    EXPECT_TRUE(view.from(4).empty());
}

TEST(ByteEditor, AFailedWriteChangesNothing) {
    Bytes bytes{1, 2, 3};
    ByteEditor editor(bytes);
    EXPECT_EQ(error_of([&] { editor.set_be16(0, 0x10000); }), 6);
    EXPECT_EQ(error_of([&] { editor.set_u8(0, -1); }), 6);
    EXPECT_EQ(error_of([&] { editor.set_le16(2, 7); }), 9);
    EXPECT_EQ(error_of([&] { editor.set_text(1, 3, "x"); }), 9);
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));

    editor.set_le16(0, 0xABCD);
    editor.set_bit(2, 0, false);
    EXPECT_EQ(bytes, (Bytes{0xCD, 0xAB, 2}));
}

TEST(Crc16, MatchesThePublishedCheckValue) {
    EXPECT_EQ(crc16(kGxpCrcTable, bytes_of("123456789")), 0xAEE7);
}

}  // namespace
}  // namespace tessmark
