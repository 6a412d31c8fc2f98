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
    EXPECT_THAT(usb_port_numbers({"a", "b with\n7 blanks"}, file), ElementsAre(5, 6));
    EXPECT_THAT(usb_port_numbers({"c"}, file), ElementsAre(7));
    EXPECT_THAT(usb_port_numbers({"b with\n7 blanks", "c", "a"}, file), ElementsAre(6, 7, 5));
}

TEST_F(UsbPortNumbers, StayApartWhenTheirSerialsDifferOnlyInLineBreaks) {
    EXPECT_THAT(usb_port_numbers({"a\n", "a\r", "a?"}, file), ElementsAre(5, 6, 7));
    EXPECT_THAT(usb_port_numbers({"a\n", "a\r", "a?"}, file), ElementsAre(5, 6, 7));
}

TEST_F(UsbPortNumbers, AreTakenFromAbsentPortsOnlyWhenNoneIsFree) {
    std::vector<std::string> crowd;
    for (int i = 5; i <= 256; ++i) {
        crowd.push_back(std::to_string(i));
    }
    EXPECT_EQ(usb_port_numbers(crowd, file).back(), 0);
    EXPECT_THAT(usb_port_numbers({"new", "5"}, file), ElementsAre(6, 5));
}

}  // namespace
}  // namespace tessmark
