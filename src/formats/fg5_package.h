#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QString>

#include "base/bytes.h"

namespace tessmark {

class PrivateFolder;
class Prompts;

/// An FG5 package holds firmware, datasets and ZT-format files for the variants of the ZR60.
namespace ExtractFG5 {

enum class PartKind : std::uint8_t { Firmware = 1, CurrencyDataset = 2, ZTPackage = 4 };

/// Whether the package is for the ZR60 and `model` is "ZR60".
bool CheckModel(ByteView package, std::string_view model);
/// The code by which the entries name a device; 0 for any model but "ZR60".
int DeviceCode(std::string_view model, int unit_code);
/// Ends with a blank.
std::string InterfaceDescription(std::string_view code);

/// Writes the part that suits the device into `folder` and returns its path. The user chooses
/// among single firmware files. Empty when they cancel, or when nothing suits, which they are told.
/// `kind` becomes ZTPackage for a device that takes nothing else. Throws RuntimeError when the
/// table or the part runs past the end of the package.
QString ExtractComponent(ByteView package, int device_code, PartKind& kind,
                         const PrivateFolder& folder, Prompts& prompts);

}  // namespace ExtractFG5
}  // namespace tessmark
