#include "simulator/layouts.h"
#include "simulator/samples/parts.h"

namespace tessmark::sim::samples {
namespace {

namespace header = layout::header;
namespace section = layout::section;
namespace table = layout::table;

constexpr std::uint8_t kConfigurationType = 5;
constexpr std::uint8_t kNamesType = 6;
constexpr std::uint8_t kFacesType = 7;

constexpr std::size_t kUsualTableSize = 335;
constexpr std::size_t kFullValueTableSize = 755;
constexpr std::size_t kCcNetEntrySize = 5;
constexpr std::uint8_t kBezelWidth = 82;
constexpr std::uint8_t kStandardSecurity = 2;

constexpr std::size_t kGraphs = 14;
constexpr std::size_t kPointsPerGraph = 32;
constexpr std::size_t kMaximumPoint = 50;
constexpr std::size_t kProfileSize = kGraphs * kPointsPerGraph;
constexpr std::size_t kSampleSize = 8 + kProfileSize;

namespace record {
constexpr Field kCrc{0, 2};
constexpr Field kIndex{2};
constexpr Field kShortestNote{3};
constexpr Field kLongestNote{4};
constexpr Field kSampleCount{5};
constexpr Field kSampleWord{6, 4};
constexpr Field kSamplesStart{10, 4};
constexpr Field kChannel{14};
constexpr Field kPulses{15, 2};
constexpr Field kTolerance{17};
constexpr std::size_t kProfile = 26;
constexpr std::size_t kSize = kProfile + kProfileSize;
}  // namespace record

/// The sections of a dataset.
struct Sections {
    Bytes configuration;
    Bytes names;
    Bytes faces;
    Bytes samples;
};

void put_head(Bytes& bytes, std::uint8_t type) {
    put_le(bytes, section::kType, type);
    put_le(bytes, section::kLength, bytes.size());
    put_le(bytes, section::kCrc, crc_of(cut(bytes, section::kHeadSize)));
}

Bytes name_table(const std::string& code, const std::vector<Face>& faces) {
    Bytes names(section::kHeadSize);
    const auto add = [&](const std::string& name) {
        extend(names, joined({little_endian(name.size(), 1), ascii(name)}));
    };
    add(code);
    for (const Face& note : faces) {
        add(note.name);
    }
    put_head(names, kNamesType);
    return names;
}

void add_face(Sections& sections, const Face& note, std::size_t index) {
    constexpr Field kSecondWord{4, 4};
    constexpr std::size_t kBlockHeadSize = 4;
    constexpr std::uint8_t kUsualTolerance = 2;
    const Bytes sample = noise(kSampleSize, note.name);
    Bytes entry = joined({Bytes(record::kProfile), cut(sample, kSampleSize - kProfileSize)});
    put_le(entry, record::kIndex, index);
    put_le(entry, record::kShortestNote, kShortestNote);
    put_le(entry, record::kLongestNote, kLongestNote);
    put_le(entry, record::kSampleCount, 1);
    put_le(entry, record::kSampleWord, get_le(sample, kSecondWord));
    put_le(entry, record::kSamplesStart, sections.samples.size());
    put_le(entry, record::kChannel, note.channel);
    put_le(entry, record::kPulses, note.pulses);
    put_le(entry, record::kTolerance, kUsualTolerance);
    put_le(entry, record::kCrc, crc_of(cut(entry, record::kCrc.width)));
    extend(sections.faces, entry);
    extend(sections.samples, joined({little_endian(kBlockHeadSize + kSampleSize, 2),
                                     little_endian(crc_of(sample), 2), sample}));
}

/// The leading digit of an amount, its currency and its power of ten.
Bytes ccnet_entry(const Currency& currency, std::uint32_t amount) {
    std::uint8_t power = 0;
    for (; amount >= 10; amount /= 10) {
        ++power;
    }
    return joined({little_endian(amount, 1), ascii(currency.country), Bytes{power}});
}

void put_channels(Bytes& bytes, const Currency& currency) {
    const std::size_t ccnet = bytes.size() - layout::kChannels * kCcNetEntrySize;
    put_be(bytes, table::kMultiplier, currency.multiplier);
    put_le(bytes, table::kHighestChannel, currency.values.size());
    put_le(bytes, table::kHighestChannelCopy, currency.values.size());
    for (std::size_t i = 0; i < currency.values.size(); ++i) {
        const std::uint32_t value = currency.values[i];
        if (currency.multiplier != 0) {
            put_le(bytes, table::kValue.at(i), value);
        } else {
            put_text(bytes, table::kFullCountry.at(i), currency.country);
            put_le(bytes, table::kFullValue.at(i), value);
        }
        put_le(bytes, table::kSecurity.at(i), kStandardSecurity);
        put_text(bytes, table::kCcTalkValue.at(i), cctalk_value(currency, value));
        if (i < table::kId003Numbers) {
            put_le(bytes, table::kId003Number.at(i), kFirstId003Number + i);
        }
        put_bytes(bytes, ccnet + i * kCcNetEntrySize,
                  ccnet_entry(currency, amount_of(currency, value)));
    }
}

void put_interface_parameters(Bytes& bytes, const Currency& currency) {
    put_le(bytes, table::kCcTalkCurrencyCount, 1);
    put_text(bytes, table::kCcTalkCurrency, currency.country);
    put_le(bytes, table::kCcTalkMultiplier, kCents);
    put_le(bytes, table::kCcTalkDecimals, kDecimals);
    put_text(bytes, table::kId003Country, currency.country, '\0');
    put_be(bytes, table::kMdbCountry, currency.mdb_code);
    put_le(bytes, table::kMdbMultiplier, kCents);
    put_le(bytes, table::kMdbDecimals, kDecimals);
    put_le(bytes, table::kPulseLow, kPulseLow);
    put_le(bytes, table::kPulseHigh, kPulseHigh);
    put_le(bytes, table::kPulseMultiplier, 1);
}

void put_note_geometry(Bytes& bytes, std::size_t faces) {
    for (const Field field :
         {table::kFaceCount, table::kFaceCountCopy, table::kFaceCountSecondCopy}) {
        put_le(bytes, field, faces);
    }
    put_le(bytes, table::kShortestNote, kShortestNote);
    put_le(bytes, table::kLongestNote, kLongestNote);
    put_le(bytes, table::kBezelWidth, kBezelWidth);
    put_le(bytes, table::kFaceRecordSize, record::kSize);
    put_le(bytes, table::kProfileSize, kProfileSize);
    put_le(bytes, table::kSampleSize, kSampleSize);
    put_le(bytes, table::kGraphCount, kGraphs);
    put_le(bytes, table::kGraphConfiguration, UINT32_MAX);
    put_le(bytes, table::kMaximumPoint, kMaximumPoint);
    put_le(bytes, table::kPointsPerGraph, kPointsPerGraph);
}

Sections sections_of(const Hardware& hardware, const Currency& currency) {
    const std::vector<Face> faces = faces_of(currency);
    const std::string code = dataset_code(hardware, currency);
    Sections sections{Bytes(currency.multiplier != 0 ? kUsualTableSize : kFullValueTableSize),
                      name_table(code, faces), Bytes(section::kHeadSize)};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        add_face(sections, faces[i], i);
    }
    put_head(sections.faces, kFacesType);
    put_le(sections.faces, section::kCrc, record::kSize);  // This section has no CRC of its own.

    Bytes& bytes = sections.configuration;
    const std::size_t faces_start = bytes.size() + sections.names.size();
    const std::size_t full_pages = (faces_start + sections.faces.size()) / layout::kPageSize;
    put_text(bytes, table::kMarker, "DS");
    put_le(bytes, table::kNamesStart, bytes.size());
    put_le(bytes, table::kFacesStart, faces_start);
    put_le(bytes, table::kSamplesStart, (full_pages + 1) * layout::kPageSize);
    put_text(bytes, table::kCountry, code);
    put_text(bytes, table::kCodeTail, code.substr(table::kCountry.width));
    put_le(bytes, table::kTypeCode, hardware.type_code);
    put_le(bytes, table::kRevision, 1);
    put_channels(bytes, currency);
    put_interface_parameters(bytes, currency);
    put_note_geometry(bytes, faces.size());
    put_head(bytes, kConfigurationType);
    return sections;
}

Bytes image_of(const Sections& sections) {
    Bytes image = joined({sections.configuration, sections.names, sections.faces});
    image.resize(get_le(image, table::kSamplesStart));
    extend(image, sections.samples);
    pad_to(image, layout::kPageSize);
    return image;
}

Bytes interface_block(const std::string& interface) {
    constexpr Field kPreviousInterface{6, 3};
    constexpr Field kInterface{9, 3};
    constexpr std::size_t kPulses = 12;
    constexpr std::uint8_t kInterfaceIsValid = 0xAA;
    // The last byte lies outside the CRC.
    Bytes block(layout::settings_page::kInterfaceBlock.width - 1);
    put_text(block, kPreviousInterface, "GXP");
    put_text(block, kInterface, interface);
    put_bytes(block, kPulses, Bytes{kPulseHigh, kPulseLow, 1});
    put_head(block, 0);
    block.push_back(kInterfaceIsValid);
    put_le(block, section::kLength, block.size());
    return block;
}

Bytes settings_page(const Hardware& hardware, const Firmware& firmware, const Currency& currency,
                    const Sections& sections) {
    namespace field = layout::settings_page;
    Bytes page = joined({sections.configuration, sections.names});
    for (const Face& note : faces_of(currency)) {
        extend(page, joined({Bytes{note.channel}, little_endian(note.pulses, 2)}));
    }
    page.resize(layout::kPageSize);
    put_bytes(page, field::kInterfaceBlock.offset, interface_block(firmware.interface));
    const std::vector<std::string> codes = interfaces(hardware);
    put_le(page, field::kInterfaceCount, codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        put_text(page, field::kInterfaceCode.at(i), codes[i]);
    }
    return page;
}

}  // namespace

std::vector<std::string> interfaces(const Hardware& hardware) {
    switch (hardware.model) {
    case Model::ZR61:
        return {"GXP", "CCT", "CC1", "CC4", "CC5", "SP2"};
    case Model::ZR800:
        return {"GXP", "CCT", "CC2", "MDB", "ID3", "SIO"};
    default:
        return {"GXP", "PL1", "SIO", "MDB", "CCT", "PAR", "ID3"};
    }
}

Bytes czt(const Hardware& hardware, const Currency& currency) {
    return image_of(sections_of(hardware, currency));
}

Bytes zt1(const Hardware& hardware, const Firmware& firmware, const Currency& currency) {
    const std::string text = firmware_text(hardware, firmware);
    const Sections sections = sections_of(hardware, currency);
    const Bytes dataset = image_of(sections);
    Bytes file = newer_file(hardware, header::kFirmware, noise(kRamCodeSize, hardware.name),
                            joined({settings_page(hardware, firmware, currency, sections),
                                    noise(layout::kPageSize, text), dataset}));
    put_be(file, header::kDataCheck, 0);
    put_be(file, header::kBezelWidth, kBezelWidth);
    put_text(file, header::kFirmwareText, text, '\0');
    put_text(file, header::kDatasetCode, dataset_code(hardware, currency));
    put_be(file, header::kFirmwareLength, file.size() - dataset.size());
    put_be(file, header::kBlockSize, layout::kPageSize);
    put_text(file, header::kFileVersion, "1.05");
    return file;
}

}  // namespace tessmark::sim::samples
