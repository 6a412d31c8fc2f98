#include "formats/datasets/zt_dataset.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/download_header.h"
#include "base/runtime_error.h"
#include "formats/datasets/zt_layout.h"
#include "formats/latin1.h"
#include "formats/models.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using namespace field_table;
using namespace zt;

constexpr int kCountrySize = 3;

constexpr FieldRow kFields[] = {
    {Field::ConfigTableHeader, Parameters, section::kType},
    {Field::NumberOfFaces, Parameters, config::kFaceCount},
    {Field::NumberOfFaces, Parameters, config::kFaceCountCopy},
    {Field::NumberOfFaces, Parameters, 88},
    {Field::ShortestNote, Parameters, 20},
    {Field::LongestNote, Parameters, 21},
    {Field::QTTableRecord, Parameters, config::kFaceRecordSize, kLe16},
    {Field::UserChanged, Parameters, config::kUserChanged},
    {Field::CountryCode, Parameters, config::kCountry, chars(kCountrySize, ' ', UpperCase)},
    {Field::ValueMultiplier, Parameters, config::kValueMultiplier, kBe24},
    {Field::HighestChannel, Parameters, config::kHighestChannel},
    {Field::HighestChannel, Parameters, 89},
    {Field::ValuePerChannel, Parameters, config::kValuePerChannel, kByte, per_channel(1)},
    {Field::ChannelSecurity, Parameters, config::kChannelSecurity, kByte, per_channel(1)},
    {Field::ValidatorType, Parameters, 83},
    {Field::ValidatorType, Header, NewerHeader::kTypeCode},
    {Field::ZTBezelWidth, Parameters, 85},
    {Field::ZTBezelWidthSubType, Parameters, 86},
    {Field::GainDivide, Parameters, 87},
    {Field::CCTCountries, Parameters, config::kCctCurrencyCount},
    {Field::CCTCurrency, Parameters, config::kCctCurrency, chars(2), per_currency(2)},
    {Field::CCTMultiplier, Parameters, config::kCctMultiplier, kLe16, per_currency(2)},
    {Field::CCTDecimalPos, Parameters, config::kCctDecimals, kByte, per_currency(1)},
    {Field::CCTChannelValue, Parameters, config::kCctChannelCode, chars(7), per_channel(7)},
    {Field::ID003Country, Parameters, config::kId003Country,
     chars(4, '\0', AsGiven, PrintableWithoutZeros)},
    {Field::ID003Number,
     Parameters,
     config::kId003Numbers,
     kByte,
     {.first = 1, .last = 6, .stride = 1}},
    {Field::ID003Number,
     Parameters,
     config::kLastId003Numbers,
     kByte,
     {.first = 7, .last = 8, .stride = 1}},
    {Field::MDBCountryCode, Parameters, config::kMdbCountry, kBe16},
    {Field::MDBValueMultiplier, Parameters, config::kMdbMultiplier, kLe16},
    {Field::MDBDecimalPlaces, Parameters, config::kMdbDecimals},
    {Field::PulseLowTime, Parameters, 236},
    {Field::PulseHighTime, Parameters, 237},
    {Field::PulseMultiplier, Parameters, 238, byte_with_zero_as(1)},
    {Field::WindowSlots, Parameters, 239},
    {Field::NumGraphs, Parameters, 247},
    {Field::MaxDataPoint, Parameters, 252},
    {Field::LengthNormalisationValue, Parameters, 253},
    {Field::FaceChannel, Face, face::kChannel},
    {Field::FacePulses, Face, face::kPulses, kLe16},
    {Field::FaceTolerance, Face, face::kTolerance, byte_with_zero_as(face::kDefaultTolerance)},
    {Field::FaceSecurity, Face, face::kSecurity},
    constant(Field::DatasetHeaderType, 5),
    constant(Field::SelfCal, 1),
    constant(Field::CCTExtendedMode, 1),
};

constexpr int kStandardSecurity = 2;
constexpr int kNewGraphs = 14;
constexpr int kNewPointsPerGraph = 32;
constexpr int kNewMaxDataPoint = 50;

Bytes new_section(int type, int size) {
    Bytes bytes(size);
    ByteEditor(bytes).set_u8(section::kType, type);
    ByteEditor(bytes).set_le16(section::kLength, size);
    return bytes;
}

bool is_channel(int channel) {
    return channel >= 1 && channel <= kChannelCount;
}

}  // namespace

ZTDataset::ZTDataset(FormatContext context)
    : TabledDataset(std::move(context), {Table(kFields)}),
      config_(new_section(config::kSectionType, config::kNewSize)),
      names_(new_section(names::kSectionType, names::kCode + names::kCodeSize)),
      qt_table_(new_section(qt::kSectionType, section::kHeadSize)) {
    ByteEditor(config_).set_bytes(config::kMarker, bytes_of("DS"));
    ByteEditor(config_).set_u8(config::kFormat, 1);
    set_ZTBezelWidth(kBezelWidthNotSet);
    set_PulseMultiplier(1);
    set_NumGraphs(kNewGraphs);
    set_LengthNormalisationValue(kNewPointsPerGraph);
    SetGraphConfig(0xFF, 0xFF, 0xFF, 0xFF);
    set_MaxDataPoint(kNewMaxDataPoint);
    ByteEditor(names_).set_u8(names::kCodeEntry, names::kCodeSize);
    ByteEditor(qt_table_).set_le16(qt::kRecordSize, record_size());
}

std::optional<ByteView> ZTDataset::area(Area which, int face) const {
    if (which == Area::Face) {
        return ByteView(qt_table_).slice(record_start(face), record_size());
    }
    if (which == Area::Parameters) {
        return config_;
    }
    return firmware_;
}

std::string ZTDataset::validator() const {
    const std::string_view model = model_of_type_code(ValidatorType());
    return model.empty() || is_zr5_family(ValidatorType()) ? "ZTx" : std::string(model);
}

void ZTDataset::set_validator(std::string_view model) {
    const int code = type_code_of_model(latin1::upper_case(model));
    set_ValidatorType(is_zr5_family(code) ? 0 : code);
}

void ZTDataset::set_DatasetCode(std::string_view code) {
    std::string padded(code);
    padded.resize(names::kCodeSize, '0');
    ByteEditor(names_).set_bytes(names::kCode, bytes_of(padded));
    set_CountryCode(padded);
    ByteEditor(config_).set_bytes(config::kCodeTail, bytes_of(padded).from(kCountrySize));
}

void ZTDataset::set_ValuePerChannel(int channel, int value) {
    TabledDataset::set_ValuePerChannel(channel, value);
    if (ChannelSecurity(channel) == 0) {
        set_ChannelSecurity(channel, kStandardSecurity);
    }
}

void ZTDataset::set_CCTCurrency(int currency, std::string_view code) {
    TabledDataset::set_CCTCurrency(currency, code);
    if (has(Field::CCTCurrency, currency) && !latin1::trimmed(code).empty()) {
        set_CCTCountries(std::max(CCTCountries(), currency + 1));
    }
}

void ZTDataset::report_invalid_id003_channel() const {
    prompts().fail(GetString(Text::InvalidId003Channel));
}

void ZTDataset::move_interface_data(int source, int dest) {
    TabledDataset::move_interface_data(source, dest);
    set_ccnet_entry(dest, ccnet_entry(source));
    set_ccnet_entry(source, "");
}

std::int64_t ZTDataset::ccnet_entry_start(int channel) const {
    return ConfigTableSize() - config::kCcnetSize + (channel - 1) * config::kCcnetEntrySize;
}

std::string ZTDataset::ccnet_entry(int channel) const {
    if (!is_channel(channel)) {
        return {};
    }
    return ByteView(config_).text(ccnet_entry_start(channel), config::kCcnetEntrySize);
}

void ZTDataset::set_ccnet_entry(int channel, std::string_view entry) {
    if (latin1::trimmed(entry).empty()) {
        entry = {};
    }
    if (is_channel(channel) && (entry.empty() || entry.size() == config::kCcnetEntrySize)) {
        ByteEditor(config_).set_text(ccnet_entry_start(channel), config::kCcnetEntrySize, entry,
                                     '\0');
    }
}

std::string ZTDataset::CCNETCurrency(int currency) const {
    const std::string code = CCTCurrency(currency);
    for (int channel = 1; !code.empty() && channel <= kChannelCount; ++channel) {
        if (CCTChannelValue(channel).starts_with(code)) {
            return latin1::trimmed(latin1::characters(ccnet_entry(channel), 2, 4));
        }
    }
    return {};
}

void ZTDataset::SetCCNetInfo(int ChannelOffset, int ChannelValue, int ChannelMultiplier,
                             int DecimalPos, int /*CurrencyOffset*/,
                             std::string_view CurrencyType) {
    if (!is_channel(ChannelOffset)) {
        return;
    }
    std::uint64_t worth =
        narrow<std::uint64_t>(ChannelValue) * narrow<std::uint64_t>(ChannelMultiplier);
    for (auto places = narrow<unsigned>(DecimalPos); places > 0 && worth > 0; --places) {
        worth /= 10;
    }
    char power = 0;
    for (; worth >= 10; worth /= 10) {
        ++power;
    }
    set_ccnet_entry(ChannelOffset, static_cast<char>(worth) + std::string(CurrencyType) + power);
}

int ZTDataset::ConfigTableSize() const {
    return ByteView(config_).le16(section::kLength);
}

void ZTDataset::set_ConfigTableSize(int size) {
    const auto new_size = narrow<std::uint16_t>(narrow<std::int16_t>(size));
    const ByteView table = config_table();
    if (new_size > table.length()) {
        Bytes grown(new_size);
        if (!table.empty()) {
            const std::int64_t ccnet = table.length() - config::kCcnetSize;
            ByteEditor(grown).set_bytes(0, table.slice(0, ccnet));
            ByteEditor(grown).set_bytes(new_size - config::kCcnetSize, table.from(ccnet));
        }
        config_ = std::move(grown);
    }
    ByteEditor(config_).set_le16(section::kLength, new_size);
}

void ZTDataset::set_SPFArraySize(int size) {
    const auto profile = narrow<std::uint16_t>(size);
    ByteEditor(config_).set_le16(config::kSampleSize, profile + spf::kSampleWordsSize);
    ByteEditor(config_).set_le16(config::kProfileSize, profile);
}

void ZTDataset::SetGraphConfig(int b1, int b2, int b3, int b4) {
    const std::array bytes{narrow<std::uint8_t>(b1), narrow<std::uint8_t>(b2),
                           narrow<std::uint8_t>(b3), narrow<std::uint8_t>(b4)};
    ByteEditor(config_).set_bytes(config::kGraphConfig, bytes);
}

void ZTDataset::set_NumGraphs(int graphs) {
    set_number(Field::NumGraphs, graphs);
    set_SPFArraySize(profile_size());
}

void ZTDataset::set_LengthNormalisationValue(int points) {
    set_number(Field::LengthNormalisationValue, points);
    set_SPFArraySize(profile_size());
}

void ZTDataset::AddMathsToGraph(int Graph, int Func, int param1, int param2) {
    if (Graph < 0 || Graph >= NumGraphs()) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    const std::array entry{narrow<std::uint8_t>(Func), narrow<std::uint8_t>(param1),
                           narrow<std::uint8_t>(param2)};
    const int entries = config_table()[config::kMathsCount];
    // A table that was read in the older form has its graph counts before its first entry.
    const bool has_counts = entries > 0 || ConfigTableSize() == config::kNewSize + NumGraphs();
    const int graph_entries = has_counts ? config_table()[config::kGraphCounts + Graph] : 0;
    narrow<std::uint8_t>(std::max(entries, graph_entries) + 1);

    set_ConfigTableSize(ConfigTableSize() + config::kMathsEntrySize +
                        (has_counts ? 0 : NumGraphs()));
    ByteEditor table(config_);
    table.set_u8(config::kMathsCount, entries + 1);
    table.set_u8(config::kGraphCounts + Graph, graph_entries + 1);
    table.set_bytes(ccnet_entry_start(1) - config::kMathsEntrySize, entry);
}

void ZTDataset::set_DSPTable(int pos, int value) {
    if (pos < 0) {
        return;
    }
    const auto byte = narrow<std::uint8_t>(value);
    const int offset = config::kMathsCount + narrow<std::int16_t>(pos);
    set_ConfigTableSize(std::max(ConfigTableSize(), offset + 1 + config::kCcnetSize));
    ByteEditor(config_).set_u8(offset, byte);
}

}  // namespace tessmark
