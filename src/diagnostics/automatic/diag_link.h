#pragma once

#include <functional>

#include <QString>

#include "diagnostics/automatic/diag_frame.h"
#include "diagnostics/automatic/sensor_table.h"
#include "services/waits.h"

/// The link to a diagnostic program in a validator's RAM. The GXP port must be closed.
namespace tessmark::diagnostics {

/// The first data byte of a reply to DiagCommand::Status.
enum TestStatus : std::uint8_t {
    kIdle = 0x00,
    kTestingDrive = 0x40,
    kAwaitingPaper = 0x45,
    kAborted = 0x46,
    kTestingPositionSensor = 0x50,  ///< Plus the sensor's number.
    kTestingLensSensor = 0x60,      ///< Likewise.
    kTestingStackerMotor = 0x70,
    kTestingStackerSensors = 0x71,
    kTestRunning = 0xFE,
    kDataReady = 0xFF,
};

/// Shows how an exchange went: what the reply said, and what kept it from coming.
using LinkPanels = std::function<void(const QString& reply, const QString& problem)>;

namespace CalIndex {

/// One exchange, in its own opening of the port. The head of the reply and its rest each have
/// `timeout` to arrive. False, with no code and no data in `reply`, unless a sound frame came.
bool SendDiagCommand(const LinkPanels& panels, int port, ByteView request, DiagPacket& reply,
                     Milliseconds timeout);

void ShowReply(const LinkPanels& panels, const DiagPacket& reply);

/// Empty for a status that means nothing in this layout.
QString DecodeTestStatus(std::uint8_t status, const SensorLayout& layout);

}  // namespace CalIndex
}  // namespace tessmark::diagnostics
