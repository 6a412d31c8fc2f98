#include "options/configtable/table_codec.h"

#include <algorithm>

#include "formats/datasets/zt_layout.h"
#include "formats/latin1.h"
#include "services/numbers.h"

namespace tessmark::zt {
namespace {

/// A field of the header, or the first of an array of them.
struct Place {
    int offset;
    int width = 1;

    constexpr Place operator[](int index) const { return {offset + index * width, width}; }
    constexpr int end() const { return offset + width; }
};

constexpr Place kFileFaceCount{config::kFaceCount};
constexpr Place kDeviceRecordSize{config::kFaceRecordSize, 2};
constexpr Place kUserChanged{config::kUserChanged};
constexpr Place kDeviceFaceCount{config::kFaceCountCopy};
constexpr Place kCommonCountry{config::kCountry, kCountryLength};
constexpr Place kMultiplier{config::kValueMultiplier, 3};  // Big-endian, like the MDB country code.
constexpr Place kChannelCount{config::kHighestChannel};
constexpr Place kFactor{config::kValuePerChannel};
constexpr Place kStatus{config::kChannelSecurity};
constexpr Place kCodeTail{config::kCodeTail, 5};
constexpr Place kCctCurrencyCount{config::kCctCurrencyCount};
constexpr Place kCctCurrency{config::kCctCurrency, 2};
constexpr Place kCctMultiplier{config::kCctMultiplier, 2};
constexpr Place kCctDecimals{config::kCctDecimals};
constexpr Place kCctCode{config::kCctChannelCode, 7};
constexpr Place kId003Country{config::kId003Country, 4};
constexpr Place kId003Number{config::kId003Numbers};
constexpr Place kLastId003Number{config::kLastId003Numbers};
constexpr Place kMdbCountry{config::kMdbCountry, 2};
constexpr Place kMdbMultiplier{config::kMdbMultiplier, 2};
constexpr Place kMdbDecimals{config::kMdbDecimals};
constexpr Place kCountry{563, kCountryLength};
constexpr Place kFullValue{611, 4};

constexpr std::string_view kMarkerText = "DS";
constexpr std::uint8_t kChangedByUser = 0xFF;
constexpr std::uint8_t kNoCountry = 0xFF;
constexpr int kFaceBody = face::kCrc + 2;
constexpr int kShortestFaceRecord = face::kSecurity + 1;
/// Several times what the most faces take. Erased memory claims four gigabytes.
constexpr std::int64_t kLongestTable = 0x100000;

constexpr int id003_number_at(int index) {
    constexpr int kInFirstRun = 6;
    return (index < kInFirstRun ? kId003Number[index] : kLastId003Number[index - kInFirstRun])
        .offset;
}

void require(bool holds, const char* what) {
    if (!holds) {
        throw RuntimeError(ErrorNumber::OutOfRange, what);
    }
}

std::int32_t number_at(ByteView header, Place place, ByteOrder order = ByteOrder::Little) {
    return static_cast<std::int32_t>(header.number(place.offset, place.width, order));
}

QString text_at(ByteView bytes, Place place) {
    return from_latin1(bytes.text(place.offset, place.width));
}

void put(ByteEditor header, Place place, std::int64_t value, ByteOrder order = ByteOrder::Little) {
    header.set_number(place.offset, place.width, order, value);
}

void put(ByteEditor header, Place place, const QString& text, char pad) {
    header.set_text(place.offset, place.width, to_latin1(text), pad);
}

void put_country(ByteEditor header, Place place, const QString& country) {
    put(header, place, country.size() == kCountryLength ? country : QString(),
        static_cast<char>(kNoCountry));
}

std::span<std::uint8_t> face_record(Bytes& faces, int size, int index) {
    const std::int64_t start = section::kHeadSize + std::int64_t{index} * size;
    require(ByteView(faces).holds(start, size), "face records");
    return std::span(faces).subspan(start, size);
}

void split_sections(ZTSettingsRecord& record, ByteView bytes) {
    const std::int64_t a_end = bytes.le32(config::kNameTableStart);
    const std::int64_t b_end = bytes.le32(config::kQtTableStart);
    const std::int64_t c_end = claimed_table_length(bytes);
    require(a_end < b_end && b_end < c_end && c_end <= bytes.length(), "section ends");
    record.SectionA = bytes.slice(0, a_end).to_bytes();
    record.SectionB = bytes.slice(a_end, b_end - a_end).to_bytes();
    record.SectionC = bytes.slice(b_end, c_end - b_end).to_bytes();
}

void decode_channels(ZTSettingsRecord& record, TableSource source) {
    const ByteView header = record.SectionA;
    record.ValueMultiplier = number_at(header, kMultiplier, ByteOrder::Big);
    record.ChannelCount = number_at(header, kChannelCount);
    require(record.ChannelCount <= kChannels, "channel count");
    const bool full_values = record.ValueMultiplier == 0;
    for (int i = 0; i < kChannels; ++i) {
        record.ChannelStatus[i] = header[kStatus[i].offset];
        record.ChannelValue[i] = number_at(header, full_values ? kFullValue[i] : kFactor[i]);
        if (source == TableSource::File && record.ChannelValue[i] < 0) {
            throw RuntimeError(ErrorNumber::Overflow, "channel value");
        }
        if (full_values) {
            record.ChannelCountry[i] = text_at(header, kCountry[i]);
        } else if (i == 0 || (source == TableSource::Device && i < record.ChannelCount)) {
            record.ChannelCountry[i] = text_at(header, kCommonCountry);
        }
    }
}

void decode_interface_parameters(ZTSettingsRecord& record) {
    const ByteView header = record.SectionA;
    record.CctCurrencyCount = number_at(header, kCctCurrencyCount);
    require(record.CctCurrencyCount <= kCctCurrencies, "ccTalk currency count");
    for (int i = 0; i < kCctCurrencies; ++i) {
        record.CctCurrency[i] = text_at(header, kCctCurrency[i]);
        record.CctMultiplier[i] = number_at(header, kCctMultiplier[i]);
        record.CctDecimalPlaces[i] = number_at(header, kCctDecimals[i]);
    }
    for (int i = 0; i < kChannels; ++i) {
        record.CctChannelCode[i] = text_at(header, kCctCode[i]);
    }
    record.MdbCountryCode = hex_bytes(header.slice(kMdbCountry.offset, kMdbCountry.width), {});
    record.MdbMultiplier = number_at(header, kMdbMultiplier);
    record.MdbDecimalPlaces = number_at(header, kMdbDecimals);
    record.Id003Country = text_at(header, kId003Country);
    for (int i = 0; i < kId003Channels; ++i) {
        record.Id003Number[i] = header[id003_number_at(i)];
        record.Id003ValueText[i] =
            id003_value_text(record.Id003Number[i], record.real_value(i + 1));
    }
}

void decode_faces(ZTSettingsRecord& record, TableSource source) {
    const ByteView header = record.SectionA;
    const ByteView name_table = record.SectionB;
    const bool device = source == TableSource::Device;
    const int count = number_at(header, device ? kDeviceFaceCount : kFileFaceCount);
    record.FaceRecordSize = device ? number_at(header, kDeviceRecordSize)
                                   : ByteView(record.SectionC).le16(qt::kRecordSize);
    require(record.FaceRecordSize >= kShortestFaceRecord && record.FaceRecordSize <= INT16_MAX,
            "face record size");

    int position = names::kCodeEntry;
    const auto next_name = [&] {
        const Place name{position + 1, name_table[position]};
        position = name.end();
        return text_at(name_table, name);
    };
    const QString code = next_name();
    record.DatasetCode = device ? record.ChannelCountry[0] + text_at(header, kCodeTail) : code;
    for (int i = 0; i < count; ++i) {
        const ByteView bytes = face_record(record.SectionC, record.FaceRecordSize, i);
        record.Faces.push_back({next_name(), bytes[face::kChannel], bytes.le16(face::kPulses),
                                bytes[face::kSecurity]});
    }
}

void encode_channels(ByteEditor header, const ZTSettingsRecord& record, TableSource source) {
    put(header, kMultiplier, record.ValueMultiplier, ByteOrder::Big);
    put(header, kChannelCount, record.ChannelCount);
    if (record.ValueMultiplier != 0) {
        put_country(header, kCommonCountry, record.ChannelCountry[0]);
    }
    for (int i = 0; i < kChannels; ++i) {
        put(header, kStatus[i], record.ChannelStatus[i]);
        if (record.ValueMultiplier != 0) {
            put(header, kFactor[i], record.ChannelValue[i]);
            continue;
        }
        put(header, kFullValue[i], static_cast<std::uint32_t>(record.ChannelValue[i]));
        if (source == TableSource::File || i < record.ChannelCount) {
            put_country(header, kCountry[i], record.ChannelCountry[i]);
        }
    }
}

void encode_interface_parameters(ByteEditor header, const ZTSettingsRecord& record,
                                 TableSource source) {
    put(header, kCctCurrencyCount, record.CctCurrencyCount);
    for (int i = 0; i < kCctCurrencies; ++i) {
        put(header, kCctMultiplier[i], record.CctMultiplier[i]);
        put(header, kCctDecimals[i], record.CctDecimalPlaces[i]);
    }
    for (int i = 0; i < kChannels; ++i) {
        if (source == TableSource::Device) {
            put(header, kCctCode[i], record.CctChannelCode[i], '\0');
        } else {
            put(header, kCctCode[i], record.ChannelUsed(i + 1) ? record.CctChannelCode[i] : "",
                ' ');
        }
    }
    put(header, kMdbCountry, latin1::hex_value(to_latin1(record.MdbCountryCode)), ByteOrder::Big);
    put(header, kMdbMultiplier, record.MdbMultiplier);
    put(header, kMdbDecimals, record.MdbDecimalPlaces);
    put(header, kId003Country, record.Id003Country, '\0');
    for (int i = 0; i < kId003Channels; ++i) {
        header.set_u8(id003_number_at(i), record.Id003Number[i]);
    }
}

}  // namespace

bool has_table_marker(ByteView table) {
    return table.text(config::kMarker, std::ssize(kMarkerText)) == kMarkerText;
}

std::int64_t claimed_table_length(ByteView start) {
    const std::int64_t length = start.le32(config::kSpfDataStart);
    require(length > 0 && length <= kLongestTable, "table length");
    return length;
}

ZTSettingsRecord decode_table(ByteView bytes, TableSource source) {
    ZTSettingsRecord record;
    split_sections(record, bytes);
    decode_channels(record, source);
    decode_interface_parameters(record);
    decode_faces(record, source);
    return record;
}

bool has_stray_face(const ZTSettingsRecord& record) {
    return std::any_of(record.Faces.begin(), record.Faces.end(), [&](const ZTFaceEntry& entry) {
        return entry.Channel == 0 || entry.Channel > record.ChannelCount;
    });
}

void write_back_table(ZTSettingsRecord& record, TableSource source) {
    Bytes header = record.SectionA;
    encode_channels(header, record, source);
    encode_interface_parameters(header, record, source);
    if (source == TableSource::File) {
        put(header, kUserChanged, kChangedByUser);
    }
    Bytes faces = record.SectionC;
    for (int i = 0; i < record.FaceCount(); ++i) {
        ByteEditor bytes(face_record(faces, record.FaceRecordSize, i));
        bytes.set_u8(face::kChannel, record.Faces[i].Channel);
        bytes.set_le16(face::kPulses, record.Faces[i].Pulses);
        bytes.set_u8(face::kSecurity, record.Faces[i].Security);
    }
    record.SectionA = std::move(header);
    record.SectionC = std::move(faces);
}

Bytes sealed_table(const ZTSettingsRecord& record, const Global::CrcRegister& crc) {
    Bytes table = record.SectionA;
    ByteEditor(table).set_le16(section::kCrc, crc.crc_of(ByteView(table).from(section::kHeadSize)));
    Bytes faces = record.SectionC;
    for (int i = 0; i < record.FaceCount(); ++i) {
        ByteEditor bytes(face_record(faces, record.FaceRecordSize, i));
        bytes.set_le16(face::kCrc, crc.crc_of(bytes.from(kFaceBody)));
    }
    append(table, record.SectionB);
    append(table, faces);
    return table;
}

QString id003_value_text(std::uint8_t number, std::int64_t value) {
    constexpr int kHighestMantissa = 100;
    std::uint8_t exponent = 0;
    for (; value > kHighestMantissa; ++exponent) {
        value = round_half_even(static_cast<double>(value) / 10);
    }
    return hex_bytes(Bytes{number, static_cast<std::uint8_t>(value), exponent});
}

}  // namespace tessmark::zt
