/*
 * Carries out one exchange with a diagnostic program and puts its outcome and the program's status
 * into words. SendDiagCommand clears the reply, sends the request, reads a frame by its announced
 * length and has decode_frame check it, and ShowReply then fills the panels. DecodeTestStatus
 * works on a status byte alone and needs the layout only to name a sensor.
 */
#include "diagnostics/automatic/diag_link.h"

#include <array>

#include "base/runtime_error.h"
#include "diagnostics/sensor_names.h"
#include "services/texts.h"
#include "standins/prv_serial/plain_port.h"

namespace tessmark::diagnostics {
namespace {

constexpr int kLinkBaud = 19200;

constexpr std::array<std::pair<TestStatus, Text>, 8> kStatusTexts{{
    {kDataReady, Text::DataReady},
    {kTestRunning, Text::TestRunning},
    {kIdle, Text::Idle},
    {kTestingDrive, Text::DriveSlotMotorTest},
    {kAwaitingPaper, Text::InsertCalibrationPaper},
    {kAborted, Text::TestAbortTimeout},
    {kTestingStackerMotor, Text::StackerSlotMotorTest},
    {kTestingStackerSensors, Text::StackerSensorTest},
}};

/// Empty when the reply did not arrive whole.
std::optional<Bytes> read_frame(PlainPort& port, Milliseconds timeout) {
    auto frame = port.read(kFrameHeadSize, deadline_in(timeout));
    // The last byte of the head is the number of data bytes. A head of 50 05 is followed by 7 more
    // bytes: the code, 5 data bytes and the check byte. The second read gets a fresh deadline.
    const auto rest =
        frame ? port.read(frame->back() + kFrameTailSize, deadline_in(timeout)) : std::nullopt;
    if (!rest) {
        return std::nullopt;
    }
    append(*frame, *rest);
    return frame;
}

QString sensor_status(Text prefix, const SensorLayout& layout, int first_entry, int number) {
    const int entry = first_entry + number;
    // A number without a sensor in the table gives an empty text instead of a read past its end.
    if (number >= layout.LastSensorIndex || entry >= std::ssize(layout.SensorTable)) {
        return {};
    }
    return GetString(prefix) + ' ' + shown_sensor_name(layout.SensorTable[entry].SensorName);
}

}  // namespace

bool CalIndex::SendDiagCommand(const LinkPanels& panels, int port, ByteView request,
                               DiagPacket& reply, Milliseconds timeout) {
    ClearPacket(reply);
    bool opened = false;
    std::optional<Bytes> frame;
    // The port object lives only inside this function, so it is gone before the reply is decoded
    // and shown.
    keep_alive([&] {
        PlainPort line(narrow<std::uint8_t>(port), kLinkBaud);
        opened = line.is_open();
        if (opened) {
            line.send(request);
            frame = read_frame(line, timeout);
        }
    });
    if (frame) {
        reply = decode_frame(*frame);
        ShowReply(panels, reply);
    } else if (opened) {
        // Only silence on an open port is reported as a timeout. When the port did not open, the
        // panels are left alone and the result is just false.
        panels({}, GetString(Text::TimeoutNoReply));
    }
    return reply.Valid;
}

void CalIndex::ShowReply(const LinkPanels& panels, const DiagPacket& reply) {
    if (!reply.Valid) {
        panels({}, GetString(Text::CommunicationErrorWithValidator));
    } else if (reply.Code == kNack) {
        panels("NACK", {});
    } else {
        panels(reply.acknowledged() ? "ACK" : "", {});
    }
}

QString CalIndex::DecodeTestStatus(std::uint8_t status, const SensorLayout& layout) {
    // Exact values are looked up before the sensor ranges, so a status such as 0x70 is not taken
    // for a lens sensor's number.
    for (const auto& [known, text] : kStatusTexts) {
        if (status == known) {
            return GetString(text);
        }
    }
    if (const int number = status - kTestingPositionSensor;
        number >= 0 && number <= layout.PositionSensorCount) {
        return sensor_status(Text::PositionSensorTestPrefix, layout, layout.LensSensorCount,
                             number);
    }
    if (const int number = status - kTestingLensSensor;
        number >= 0 && number <= layout.LensSensorCount) {
        return sensor_status(Text::LensSensorTestPrefix, layout, 0, number);
    }
    return {};
}

}  // namespace tessmark::diagnostics
