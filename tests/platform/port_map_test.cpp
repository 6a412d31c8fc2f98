/*
 * Checks how ports get their numbers: from the environment variable, or from a file that remembers
 * the number of each USB identity. The file tests share a folder named after the process and call
 * usb_port_numbers repeatedly, so that each call meets what the last one stored.
 */
#include "platform/port_map.h"

#include <gmock/gmock.h>

#include "platform/usb_port_numbers.h"

namespace tessmark {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsPort, number, path, kind, "") {
    return arg.number == number && arg.path == path && arg.kind == kind;
}

TEST(PortMap, TheVariableReplacesDiscoveryAtEachCall) {
    // Entries come out sorted by number, and blanks before one are ignored. A suffix that names no
    // kind, as in "usb-0:1.0", stays in the path. Numbers 0 and 257 and entries without a path or
    // a number are dropped.
    setenv("TESSMARK_PORTS", "9=/dev/a:zt, 7=/dev/usb-0:1.0,0=/x,257=/x,5,=/x,8=/dev/b:kb7", 1);
    EXPECT_THAT(list_ports(),
                ElementsAre(IsPort(7, "/dev/usb-0:1.0", PortKind::Plain),
                            IsPort(8, "/dev/b", PortKind::Kb7), IsPort(9, "/dev/a", PortKind::Zt)));
    EXPECT_EQ(find_port(8)->product_id, kKb7Product);

    setenv("TESSMARK_PORTS", "", 1);
    EXPECT_THAT(list_ports(), testing::IsEmpty());
}

class UsbPortNumbers : public testing::Test {
protected:
    ~UsbPortNumbers() override { std::filesystem::remove_all(file.parent_path()); }

    const std::filesystem::path file =
        testing::TempDir() + "usb-ports-" + std::to_string(getpid()) + "/numbers";
};

TEST_F(UsbPortNumbers, SurviveReplugging) {
    // Numbering starts at 5, and the result follows the order of the arguments, not that of the
    // file.
    EXPECT_THAT(usb_port_numbers({"a", "b with\n7 blanks"}, file).numbers, ElementsAre(5, 6));
    EXPECT_THAT(usb_port_numbers({"c"}, file).numbers, ElementsAre(7));
    const auto again = usb_port_numbers({"b with\n7 blanks", "c", "a"}, file);
    EXPECT_THAT(again.numbers, ElementsAre(6, 7, 5));
    EXPECT_FALSE(again.failure);
}

TEST_F(UsbPortNumbers, ThatCannotBeStoredSayWhy) {
    ASSERT_FALSE(usb_port_numbers({"a"}, file).failure);
    // Not even root can make a file inside a file.
    const auto inside_a_file = file / "numbers";
    EXPECT_EQ(usb_port_numbers({"a"}, inside_a_file).failure, std::errc::not_a_directory);

    // With a folder in its place the file can be neither read nor replaced. The port still gets a
    // number, and the failure is reported beside it.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    const auto refused = usb_port_numbers({"b"}, file.parent_path() / "numbers");
    EXPECT_THAT(refused.numbers, ElementsAre(5));
    EXPECT_EQ(refused.failure, std::errc::is_a_directory);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "no draft is left behind";
}

TEST_F(UsbPortNumbers, StayApartWhenTheirSerialsDifferOnlyInLineBreaks) {
    EXPECT_THAT(usb_port_numbers({"a\n", "a\r", "a?"}, file).numbers, ElementsAre(5, 6, 7));
    EXPECT_THAT(usb_port_numbers({"a\n", "a\r", "a?"}, file).numbers, ElementsAre(5, 6, 7));
}

TEST_F(UsbPortNumbers, AreTakenFromAbsentPortsOnlyWhenNoneIsFree) {
    std::vector<std::string> crowd;
    // These are 252 identities for the 251 numbers from 5 to 255, so the last gets 0. Later "new"
    // takes 6 from an absent port, while "5" is present and keeps its own.
    for (int i = 5; i <= 256; ++i) {
        crowd.push_back(std::to_string(i));
    }
    EXPECT_EQ(usb_port_numbers(crowd, file).numbers.back(), 0);
    EXPECT_THAT(usb_port_numbers({"new", "5"}, file).numbers, ElementsAre(6, 5));
}

}  // namespace
}  // namespace tessmark
