#pragma once

#include <functional>

#include "gxphost/session.h"
#include "langlib/text.h"
#include "options/settings/option_state.h"

namespace tessmark::zt {

/// All that the settings window knows of a device.
struct DeviceSettings {
    QString firmware_version;
    QString dataset_version;
    std::uint32_t serial_number = 0;
    /// The interface that the device runs now, as the user knows it.
    QString interface_label;
    ZTSettingsRecord record;
    OptionState options;
};

struct FirmwareVersion {
    QString shown;  ///< With blanks and a point between its parts.
    int number = 0;
};

FirmwareVersion parse_firmware_text(const QString& text);

/// Whether one of the first `count` elements of the list is the text.
bool FindInList(const QString& text, const QStringList& list, std::uint8_t count);

using ReadProgress = std::function<void(int value, int maximum)>;

/// Reads the device's identity, its configuration table and its options. False after a message when
/// it does not answer in full; throws RuntimeError when what it says makes no sense. Either way the
/// settings are left as they were and the port is closed. The caller holds the port lease.
bool UpdateSettingData(Session& session, DeviceSettings& current, const ReadProgress& progress);

/// The text for a reply to POLL that ends a sequence; empty when the sequence may go on.
std::optional<Text> poll_failure(const GxpReply& reply, Text no_response, Text software_error);

}  // namespace tessmark::zt
