/*
 * Identifies the connected device, fills the bench with its text, serial number and sensor layout,
 * and screens program files before they are sent. check_device forgets the last device, stops a
 * program that may still run, and then leaves the reading to GetCalibrationData. That function
 * reads the device, picks a layout, gives it the offsets of the index file and copies the
 * calibration values to the sensors. The bench gets the new data only when each of these steps has
 * succeeded. refusal_of_program is separate and judges a file by its content alone.
 */
#include "diagnostics/automatic/device_check.h"

#include "base/download_header.h"
#include "diagnostics/automatic/calibration_parts.h"
#include "diagnostics/automatic/index_file.h"
#include "services/error_trap.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

constexpr Milliseconds kRestartTime(5000);
constexpr Milliseconds kSettleTime(250);

constexpr std::uint32_t kDeviceTextAddress = 0xFE000020;
constexpr int kDeviceTextLength = 15;
constexpr int kModelLength = 3;
constexpr int kSerialNumberSize = 4;
/// The last byte of a serial number that was never written.
constexpr std::uint8_t kErased = 0xFF;
constexpr std::uint32_t kCalibrationAddress = 0x40000000;
constexpr int kCalibrationSize = 512;

struct DeviceData {
    QString text;
    std::uint32_t serial = 0;
    Bytes CalibrationArray;
    std::uint8_t hardware_type = 0;
};

GxpReply read_memory(GXPCommands& commands, std::uint32_t address) {
    return commands.send_command(gxp::memory_request(gxp::AddressWidth::Newer, address));
}

void stop_running_program(TestBench& bench) {
    // The device is not identified yet, so the start byte that its program would answer to is
    // unknown and both are tried. The long wait is spent only when a reset succeeded, because the
    // device then restarts.
    for (const std::uint8_t start_byte : {kZr5StartByte, kZr60StartByte}) {
        bench.layout.DiagStartByte = start_byte;
        if (bench.do_diag_reset()) {
            bench.view.add_progress({GetString(Text::ResettingDevice), ""});
            TestBench::do_a_delay(kRestartTime);
            return;
        }
    }
}

std::optional<DeviceData> read_device(Session& session) {
    const PortGuard port = begin_test(session, {.sync_failure = Text::NoResponseToSync});
    if (!port) {
        return std::nullopt;
    }
    GXPCommands& commands = session.commands();
    const GxpReply text = read_memory(commands, kDeviceTextAddress);
    // The serial number is requested only after a whole text. Otherwise an empty reply takes its
    // place, so the one check below covers both failures.
    const GxpReply serial = text.ok_with(kDeviceTextLength)
                                ? commands.send_command(gxp::Command::SerialNumber)
                                : GxpReply();
    if (!serial.ok_with(kSerialNumberSize)) {
        session.prompts().warn(GetString(Text::ErrorGettingDeviceData));
        return std::nullopt;
    }
    // A reply's data begin at its index 1, so serial[4] is the last of the four bytes that be32(0)
    // reads. The bytes 00 01 E2 40 give 123456, and FF in the last place gives 0.
    DeviceData device{text.text(1, kDeviceTextLength),
                      serial[kSerialNumberSize] == kErased ? 0 : serial.data().be32(0)};
    // Each pass appends exactly one block, so a byte's index in CalibrationArray is its distance
    // from kCalibrationAddress. The offsets of the index file count on this, so a short block ends
    // the reading instead of shifting what follows.
    for (int offset = 0; offset < kCalibrationSize; offset += gxp::kMemoryBlockSize) {
        const GxpReply block = read_memory(commands, kCalibrationAddress + offset);
        if (!block.ok_with(gxp::kMemoryBlockSize)) {
            session.prompts().warn(GetString(Text::NoResponseToCalData));
            return std::nullopt;
        }
        append(device.CalibrationArray, block.data().slice(0, gxp::kMemoryBlockSize));
    }
    // A missing unit code is no failure here. It becomes 0, and layout_for decides what to make of
    // that.
    device.hardware_type = commands.get_unit_code().value_or(0);
    return device;
}

/// A ZR5 of the PWM hardware is asked for its type once more, and gets the program of that answer.
bool confirm_zr5_program(TestBench& bench, SensorLayout& layout) {
    TestBench::do_a_delay(kSettleTime);
    PortGuard port = open_reported(bench.session);
    if (!port) {
        return false;
    }
    const GxpReply type = bench.session.commands().send_command(gxp::Function::UnitType);
    // Another answer, or none, keeps the program file that the layout already names. Only a port
    // that does not open makes the function fail.
    if (bench.CheckCommsReply(type, port) && type.ok_with(1) && type[1] == kSyncHardware) {
        layout.DiagRamFile = InitCalDataZR5Sync().DiagRamFile;
    }
    return true;
}

/// A file that says nothing about the layout is as good as none: every value would be byte 0.
bool load_offsets(Session& session, SensorLayout& layout) {
    const QString path = session.program_file(layout.CalibrationIndexFile);
    bool loaded = false;
    try {
        loaded = read_index_file(read_file(path), layout) > 0;
    } catch (const RuntimeError&) {
        // A line too short for an offset ends up here too. Offsets taken before it stay in the
        // layout, which the caller then drops.
        loaded = false;
    }
    if (!loaded) {
        const bool zr5_sync = layout.is_sync() && !layout.is_zr60();
        session.prompts().warn(
            GetString(zr5_sync ? Text::CannotOpenNamedFile : Text::CannotOpenNamedFileTitled)
                .arg(path));
    }
    return loaded;
}

bool GetCalibrationData(TestBench& bench) {
    const auto device = read_device(bench.session);
    if (!device) {
        return false;
    }
    const QString model = device->text.left(kModelLength);
    // Only three characters of the model are compared, so a ZR60 is recognised by the start of its
    // name and looked up under the whole of it.
    auto layout =
        layout_for(model == kZR60.left(kModelLength) ? kZR60 : model, device->hardware_type);
    if (!layout) {
        return false;
    }
    const bool zr5_pwm = !layout->is_sync() && !layout->is_zr60();
    // The order matters: FormatCalibrationData reads each value at the offset that load_offsets
    // has put into the table. An offset outside the array throws, and the trap turns that into a
    // failure.
    if ((zr5_pwm && !confirm_zr5_program(bench, *layout)) ||
        !load_offsets(bench.session, *layout) ||
        !trap_errors(bench.session.prompts(), in_form("frmAutoTests", "FormatCalibrationData"),
                     [&] { FormatCalibrationData(device->CalibrationArray, *layout); })) {
        return false;
    }
    if (layout->is_sync()) {
        GetCalParts(bench.session);
    }
    bench.DeviceText = device->text;
    bench.DeviceSerial = device->serial;
    bench.layout = *layout;
    return true;
}

}  // namespace

bool check_device(TestBench& bench) {
    bench.DeviceText.clear();
    bench.DeviceSerial = 0;
    bench.layout = {};
    bench.results = {};
    // The link to a diagnostic program opens the port itself, so the GXP port has to be closed
    // before stop_running_program.
    bench.session.commands().close_port();
    bench.view.clear_progress();
    bench.view.add_progress({GetString(Text::CheckingDeviceStatus), ""});
    stop_running_program(bench);
    TestBench::do_a_delay(kSettleTime);
    if (!GetCalibrationData(bench)) {
        const QString failure = GetString(Text::UnableToGetCalibrationData);
        bench.view.add_details({failure});
        bench.view.add_progress({failure, ""});
        return false;
    }
    bench.view.add_progress(bench.device_lines());
    TestBench::do_a_delay(kSettleTime);
    return true;
}

std::optional<DownloadResultCode> refusal_of_program(const QString& path) {
    Bytes file;
    try {
        file = read_file(path);
    } catch (const RuntimeError&) {
        return OPEN_FILE_ERROR;
    }
    // The layout is checked before NewerHeader is built on the file, and the header must be
    // complete before its content and code are looked at.
    if (header_layout(file) != HeaderLayout::Newer) {
        return NOT_PRV_FILE;
    }
    const NewerHeader header(file);
    if (!header.is_complete()) {
        return READ_FILE_ERROR;
    }
    // Any other content would be written to the validator's flash.
    if (header.content() != NewerHeader::kRamProgram) {
        return DOWNLOAD_NOT_ALLOWED;
    }
    if (header.ram_code().empty() || !header.ram_code_is_sound()) {
        return READ_FILE_ERROR;
    }
    return std::nullopt;
}

}  // namespace tessmark::diagnostics
