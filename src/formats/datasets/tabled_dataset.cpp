#include "formats/datasets/tabled_dataset.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/runtime_error.h"
#include "formats/latin1.h"
#include "services/files.h"
#include "services/numbers.h"

namespace tessmark {

TabledDataset::TabledDataset(FormatContext context, std::vector<Table> tables)
    : context_(std::move(context)), tables_(std::move(tables)) {}

std::vector<TabledDataset::Place> TabledDataset::places(Field field, int index) const {
    std::vector<Place> found;
    for (const Table table : tables_) {
        for (const FieldRow& row : table) {
            const Repeat repeat = row.area == Area::Face ? Repeat{index, index} : row.repeat;
            if (row.field != field || index < repeat.first || index > repeat.last) {
                continue;
            }
            if (row.encoding.kind == Encoding::Kind::Constant) {
                found.push_back({row.encoding, {}});
            } else if (const auto bytes = area(row.area, index)) {
                const int offset = row.offset + (index - repeat.first) * repeat.stride;
                found.push_back({row.encoding, bytes->slice(offset, row.encoding.width), row.area});
            }
        }
    }
    return found;
}

template <class Write>
void TabledDataset::write_places(Field field, int index, Write write) {
    for (const Place& place : places(field, index)) {
        if (place.bytes.empty() || (place.area == Area::Face && !may_write_face(index))) {
            continue;
        }
        // The view is on this object's own bytes, and this object is not const.
        auto* const first = const_cast<std::uint8_t*>(place.bytes.data());
        write(place.encoding, ByteEditor(std::span(first, place.bytes.size())));
    }
}

std::int64_t TabledDataset::wide_number(Field field, int index) const {
    const auto found = places(field, index);
    return found.empty() ? 0 : found.front().encoding.read_number(found.front().bytes);
}

void TabledDataset::store_number(Field field, int index, std::int64_t value) {
    write_places(field, index, [&](const Encoding& encoding, ByteEditor bytes) {
        encoding.write_number(bytes, value);
    });
}

std::string TabledDataset::stored_text(Field field, int index) const {
    const auto found = places(field, index);
    return found.empty() ? "" : found.front().encoding.read_text(found.front().bytes);
}

void TabledDataset::store_text(Field field, int index, std::string_view value) {
    write_places(field, index, [&](const Encoding& encoding, ByteEditor bytes) {
        encoding.write_text(bytes, value);
    });
}

QString TabledDataset::DefaultFileName() const {
    return safe_file_name(from_latin1(DatasetCode()));
}

std::vector<int> TabledDataset::faces_of(int channel) const {
    std::vector<int> faces;
    for (int face = 1; face <= NumberOfFaces(); ++face) {
        if (FaceChannel(face) == channel) {
            faces.push_back(face);
        }
    }
    return faces;
}

void TabledDataset::MoveChannel(int source_channel, int dest_channel) {
    const int source = narrow<std::uint8_t>(source_channel);
    const int dest = narrow<std::uint8_t>(dest_channel);
    if (source == dest) {
        return;
    }
    if (dest < 1 || dest > kChannelCount) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    // What lies furthest into the image comes first, so that a truncated one fails unchanged.
    const std::vector<int> faces = faces_of(source);
    if (CCTExtendedMode()) {
        move_interface_data(source, dest);
    }
    set_ValuePerChannel(dest, ValuePerChannel(source));
    set_ValuePerChannel(source, 0);
    for (const int face : faces) {
        set_FaceChannel(face, dest);
    }
    raise_highest_channel(dest);
}

void TabledDataset::move_interface_data(int source, int dest) {
    set_ID003Number(dest, ID003Number(source));
    set_ID003Number(source, "0");
    set_CCTChannelValue(dest, CCTChannelValue(source));
    set_CCTChannelValue(source, "");
}

void TabledDataset::InhibitChannel(int channel, bool EnableInhibit) {
    for (const int face : faces_of(channel)) {
        set_FaceSecurity(face, EnableInhibit ? kInhibited : 0);
    }
}

void TabledDataset::raise_highest_channel(int channel) {
    set_HighestChannel(std::max(HighestChannel(), channel));
}

void TabledDataset::widen_note_range(int shortest, int longest) {
    set_ShortestNote(std::min(ShortestNote(), shortest));
    set_LongestNote(std::max(LongestNote(), longest));
}

std::string TabledDataset::FacePosition(int face) const {
    if (!has(Field::FacePosition, face)) {
        return {};
    }
    return fmt::format("&h{:08X}", wide_number(Field::FacePosition, face));
}

std::string TabledDataset::MDBCountryCode() const {
    return fmt::format("{:04X}", number(Field::MDBCountryCode));
}

void TabledDataset::set_MDBCountryCode(std::string_view digits) {
    if (digits.size() <= kMdbCountryDigits) {
        set_number(Field::MDBCountryCode,
                   latin1::hex_value(latin1::with_leading_zeros(digits, kMdbCountryDigits)));
    }
}

std::string TabledDataset::ID003Number(int channel) const {
    if (!has(Field::ID003Number, channel)) {
        report_invalid_id003_channel();
        return {};
    }
    return std::to_string(number(Field::ID003Number, channel));
}

void TabledDataset::set_ID003Number(int channel, std::string_view decimal) {
    if (!has(Field::ID003Number, channel)) {
        report_invalid_id003_channel();
        return;
    }
    set_number(Field::ID003Number, round_half_even(leading_number(from_latin1(decimal))), channel);
}

}  // namespace tessmark
