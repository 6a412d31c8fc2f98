#include "simulator/samples/parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "simulator/layouts.h"

namespace tessmark::sim::samples {

std::vector<Face> faces_of(const Currency& currency) {
    std::vector<Face> faces;
    std::uint8_t channel = 0;
    for (const std::uint32_t value : currency.values) {
        ++channel;
        for (const char* side : {"FRONT", "BACK"}) {
            faces.push_back(
                {fmt::format("{}{} {}", currency.country, amount_of(currency, value), side),
                 channel, static_cast<std::uint16_t>(value)});
        }
    }
    return faces;
}

std::string cctalk_value(const Currency& currency, std::uint32_t value) {
    return fmt::format("{:.2}{:04}A", currency.country, amount_of(currency, value));
}

std::uint32_t amount_of(const Currency& currency, std::uint32_t value) {
    return value * std::max(currency.multiplier, 1U);
}

Bytes newer_file(const Hardware& hardware, std::uint8_t content, ByteSpan ram_code, ByteSpan data) {
    using namespace layout::header;
    constexpr std::uint32_t kRamStart = 0x40000000;
    Bytes file = joined({Bytes(layout::kHeaderSize), ram_code, data});
    put_text(file, kMagic, layout::kMagicText);
    put_be(file, kHeaderType, 1);
    put_be(file, kVariant, kPlainVariant);
    put_be(file, kTypeCode, hardware.type_code);
    put_be(file, kContent, content);
    put_be(file, kRamLength, ram_code.size());
    put_be(file, kRamAddress, kRamStart);
    put_be(file, kRamCheck, xor_of(ram_code));
    put_be(file, kDataLength, data.size());
    put_be(file, kDataCheck, xor_of(data));
    put_le(file, kCrc, crc_of(cut(file, layout::kHeaderSize)));
    return file;
}

Bytes older_file(std::uint8_t content, std::uint8_t type_code, ByteSpan body) {
    namespace field = layout::older_file;
    Bytes file = joined({Bytes(layout::kHeaderSize), body});
    pad_to(file, field::kBlockSize);
    put_le(file, field::kBlockCount, file.size() / field::kBlockSize);
    put_text(file, field::kMagic, layout::kMagicText);
    put_le(file, field::kContent, content);
    put_le(file, field::kTypeCode, type_code);
    return file;
}

}  // namespace tessmark::sim::samples
