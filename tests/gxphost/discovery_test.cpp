#include <gmock/gmock.h>

#include "gxphost/def_mod.h"
#include "gxphost/kb7_info.h"
#include "gxphost/port_list.h"
#include "gxphost/reg_api.h"
#include "gxphost/version_info.h"
#include "services/texts.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "version_resource.h"

namespace tessmark::test {
namespace {

/// The entries for a wanted port, the selected one marked with a star.
QString port_list(const char* ports, int wanted) {
    qputenv("TESSMARK_PORTS", ports);
    const auto list = COM_ENUM::list_port_entries(wanted);
    QStringList texts;
    for (const auto& entry : list.entries) {
        texts << (texts.size() == list.selected ? "*" : "") + entry.text;
    }
    return texts.join(',');
}

TEST(PortList, NamesEachKindAndSelectsTheWantedPort) {
    const Sandbox sandbox;
    const LanguageObject english(sandbox.places().program, "en");
    EXPECT_EQ(port_list("1=/a,5=/b:kb7,6=/c:zt,7=/d:hopper", 6),
              "COM1,COM5 (KB7),*COM6 (ZT),COM7 (Hopper)");
    EXPECT_EQ(port_list("1=/a,5=/b", 9), "COM1,COM5,*COM9 (INACTIVE)");
    EXPECT_EQ(port_list("1=/a,5=/b", 0), "*COM1,COM5");
    EXPECT_EQ(port_list("1=/a", 0), "COM1");
    EXPECT_TRUE(COM_ENUM::port_exists(1));
    EXPECT_FALSE(COM_ENUM::port_exists(0));
}

TEST(PortList, ReadsTheNumberOfAText) {
    const std::pair<const char*, int> cases[] = {
        {"COM5 (KB7)", 5}, {"COM 3", 3}, {"COM10 (INACTIVE)", 10},
        {"COM", 0},        {"com5", 0},  {"", 0}};
    for (const auto& [text, port] : cases) {
        EXPECT_EQ(COM_ENUM::port_of_text(text), port) << text;
    }
    EXPECT_THROW(COM_ENUM::port_of_text("COM256"), RuntimeError);
}

TEST(Adapters, AreFoundByPortAndBySerialNumber) {
    qputenv("TESSMARK_PORTS", "1=/a,5=/b:kb7,6=/c:zt,12=/d:kb7");
    const QString serial = mKB7Info::get_kb7_port_name(12);
    EXPECT_EQ(mKB7Info::read_port_name(serial), 12);
    EXPECT_EQ(mKB7Info::get_kb7_port_name(6), "");
    EXPECT_THAT(RegAPI::list_serial_ports(), testing::ElementsAre("COM5", "COM12"));
    EXPECT_TRUE(RegAPI::list_kb7_adapters().at(1).display_name.endsWith(" (COM12)"));
    const QString key = R"(SYSTEM\CurrentControlSet\Enum\FTDIBUS\VID_0403+PID_F248+)" + serial;
    EXPECT_EQ(RegAPI::read_value(key + R"(\0000\Device Parameters)", "PortName"), "COM12");
}

TEST(Adapters, ADriverIsOutdatedWhenItsVersionSortsBelowTheMinimum) {
    qputenv("TESSMARK_PORTS", "1=/a,5=/b:kb7");
    const std::pair<const char*, bool> cases[] = {
        {"1.10.3", true}, {"10.0", true}, {"2.00.00", false}, {"2.08", false}, {"", false}};
    for (const auto& [version, outdated] : cases) {
        EXPECT_EQ(mKB7Info::driver_is_outdated(5, version), outdated) << version;
    }
    EXPECT_FALSE(mKB7Info::driver_is_outdated(1, "1.00"));
}

TEST(VersionInfo, ReadsTheStringsAndTheFixedInformation) {
    VersionInfo info;
    info.load(driver_file("1.10.3"));
    EXPECT_EQ(info.Language(), 0x0409);
    EXPECT_EQ((QStringList{info.FileVersion(), info.OriginalFileName(), info.Comments(),
                           info.FileFlags(), info.FileOS(), info.FileType(), info.FileSubType()})
                  .join('|'),
              "1.10.3|a.sys||Patched Pre-release |Win32 API on Windows NT|Driver|Communications");
}

TEST(VersionInfo, NamesWhatItCannotFind) {
    const auto error_of = [](const std::function<void(VersionInfo&)>& action) -> std::uint32_t {
        try {
            VersionInfo info;
            action(info);
            return 0;
        } catch (const RuntimeError& error) {
            return static_cast<std::uint32_t>(error.number());
        }
    };
    Bytes truncated = driver_file("1.00");
    truncated.pop_back();
    EXPECT_EQ(error_of([](auto& info) { info.set_ModuleName("libnone.so"); }), 0x812E7845);
    EXPECT_EQ(error_of([](auto& info) { info.set_filename(""); }), 0x812E7847);
    EXPECT_EQ(error_of([](auto& info) { info.set_ModuleName("libm.so.6"); }), 0x812E7848);
    EXPECT_EQ(error_of([&](auto& info) { info.load(truncated); }), 0x812E7849);
}

TEST(Shifts, RoundTowardZeroAndRefuseToOverflow) {
    EXPECT_EQ(DefMod::LShift(127, 24), 0x7F000000);
    EXPECT_EQ(DefMod::RShift(-256, 8), -1);
    EXPECT_EQ(DefMod::RShift(-1, 8), 0);
    EXPECT_THROW(DefMod::LShift(128, 24), RuntimeError);
    EXPECT_THROW(DefMod::RShift(1, 31), RuntimeError);
}

}  // namespace
}  // namespace tessmark::test
