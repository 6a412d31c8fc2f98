#include <fmt/format.h>

#include "simulator/layouts.h"
#include "simulator/samples/parts.h"

namespace tessmark::sim::samples {
namespace {

namespace header = layout::header;

Bytes older_firmware(const Hardware& hardware, const std::string& text) {
    namespace field = layout::older_file;
    constexpr std::size_t kSize = 0x10000;
    constexpr std::uint8_t kCurrentImageFormat = 5;
    Bytes file =
        older_file(field::kFirmware, hardware.type_code, noise(kSize - layout::kHeaderSize, text));
    put_le(file, field::kImageFormat, kCurrentImageFormat);
    put_le(file, field::kFirmwareSize, file.size());
    put_text(file, field::kFirmwareText, text);
    return file;
}

Bytes newer_firmware(const Hardware& hardware, const std::string& text) {
    Bytes file = newer_file(hardware, header::kFirmware, noise(kRamCodeSize, hardware.name),
                            noise(4 * layout::kPageSize, text));
    put_text(file, header::kFirmwareText, text, '\0');
    if (hardware.unit_code == kSyncSensorUnit) {
        put_be(file, header::kVariant, header::kSyncSensorVariant);
    }
    return file;
}

}  // namespace

std::string firmware_text(const Hardware& hardware, const Firmware& firmware) {
    constexpr std::size_t kLongPrefix = 6;
    const int version = firmware.version != 0 ? firmware.version : hardware.factory_version + 2;
    if (hardware.text_prefix.size() == kLongPrefix) {
        return fmt::format("{}{:03}1507000", hardware.text_prefix, version);
    }
    return fmt::format("{}{:03}04{:3.3}040", hardware.text_prefix, version, firmware.interface);
}

Bytes firmware_file(const Hardware& hardware, const Firmware& firmware) {
    const std::string text = firmware_text(hardware, firmware);
    return hardware.family == Family::Older ? older_firmware(hardware, text)
                                            : newer_firmware(hardware, text);
}

Bytes program(const Hardware& hardware, std::uint8_t content, const std::string& name) {
    Bytes code = noise(kRamCodeSize, name);
    put_bytes(code, 0, ascii(name));
    Bytes file = newer_file(hardware, content, code, {});
    if (content != header::kRamProgram) {
        put_be(file, header::kVariant, header::kOptionVariant);
    }
    return file;
}

}  // namespace tessmark::sim::samples
