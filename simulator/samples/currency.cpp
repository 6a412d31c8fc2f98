/*
 * Builds sample datasets from a Currency in two file forms: cr3 makes the older one and cr5 the
 * newer. Both fill a common parameter block, then add face records that hold the memory address of
 * each note's data, and the data itself, which is noise seeded with the note's name. Checksums are
 * taken once the bytes they cover are complete.
 */
#include <fmt/format.h>

#include "simulator/layouts.h"
#include "simulator/samples/parts.h"

namespace tessmark::sim::samples {
namespace {

namespace face = layout::face;
namespace parameters = layout::parameters;

constexpr std::size_t kTubeFaceSize = 3031;

/// The fields that both families have.
Bytes parameter_block(const Hardware& hardware, const Currency& currency) {
    using namespace parameters;
    Bytes block(kSize);
    // Both namespaces have this name: in parameters it is the place, in samples the value. Hence
    // the prefixes.
    put_be(block, parameters::kPulseLow, samples::kPulseLow);
    put_be(block, parameters::kPulseHigh, samples::kPulseHigh);
    put_be(block, kFaceCount, faces_of(currency).size());
    put_be(block, kHighestChannel, currency.values.size());
    put_be(block, kMultiplier, currency.multiplier);
    put_be(block, kOptionBits, UINT8_MAX);
    put_be(block, parameters::kLongestNote, samples::kLongestNote);
    put_be(block, parameters::kShortestNote, samples::kShortestNote);
    put_be(block, kMdbMultiplier, kCents);
    put_be(block, kMdbCountry, currency.mdb_code);
    put_be(block, kMdbDecimals, kDecimals);
    put_text(block, kCode, dataset_code(hardware, currency));
    // The ccTalk multiplier is stored low byte first, unlike the MDB multiplier above.
    put_le(block, kCcTalkMultiplier, kCents);
    put_le(block, kCcTalkDecimals, kDecimals);
    put_text(block, kCcTalkCurrency, currency.country);
    // There is room for 16 values: they fill bytes 1 to 16, and a 17th would overwrite the face
    // count at 17. The third value goes to byte 3 and its ccTalk text to 68 + 2 * 30 = 128.
    for (std::size_t i = 0; i < currency.values.size(); ++i) {
        put_be(block, kValue.at(i), currency.values[i]);
        put_text(block, kCcTalkValue.at(i, kCcTalkValueStride),
                 cctalk_value(currency, currency.values[i]));
    }
    return block;
}

/// Note data that begins with the number of its items.
Bytes counted_block(const Face& note, std::uint8_t items, std::size_t item_size, std::size_t rest) {
    Bytes block = noise(items * item_size + rest, note.name);
    // The count replaces the first byte of noise and does not lengthen the block, so the block
    // must not be empty.
    block.front() = items;
    return block;
}

Bytes older_face_data(const Face& note, FaceFormat format) {
    // With fewer items, the checksum that every dataset has over tube-sized faces would not fit.
    constexpr std::uint8_t kItems = 5;
    // Five items make 5 * 584 + 603 = 3523 bytes, more than the 3031 of a tube face; four would
    // make only 2939.
    return format == FaceFormat::Tube ? noise(kTubeFaceSize, note.name)
                                      : counted_block(note, kItems, 584, 603);
}

std::uint8_t older_type_code(const Hardware& hardware, FaceFormat format) {
    const bool mag = hardware.unit_code == kMagHeadUnit;
    // The codes come in pairs, the ZR4 taking the one after the ZR3. A tube file is 1 or 2, or 50
    // or 51 with the mag head; the other format is 3 or 4, or 53 or 54.
    const int for_zr3 = format == FaceFormat::Tube ? (mag ? 50 : 1) : (mag ? 53 : 3);
    return for_zr3 + (hardware.model == Model::ZR4 ? 1 : 0);
}

void add_newer_interfaces(Bytes& block, const Currency& currency) {
    put_text(block, parameters::kCcNetCurrency, currency.country);
    put_text(block, parameters::kCcNetPartName, "SAMPLE");
    // The field has four bytes, so a three-letter country is followed by a zero instead of a
    // space.
    put_text(block, parameters::kId003Country, currency.country, '\0');
    for (std::size_t i = 0; i < currency.values.size(); ++i) {
        put_be(block, parameters::kId003Number.at(i), kFirstId003Number + i);
    }
}

}  // namespace

Currency factory_currency() {
    return {.country = "GBP", .issue = 1, .values = {5, 10, 20}, .mdb_code = 0x1826};
}

std::string dataset_code(const Hardware& hardware, const Currency& currency) {
    // GBP with digit 4 and issue 1 gives GBP01401, the eight characters that the code field holds.
    // An issue above 99 would lose its last digit there.
    return fmt::format("{}01{}{:02}", currency.country, hardware.dataset_digit, currency.issue);
}

Bytes cr3(const Hardware& hardware, const Currency& currency, FaceFormat format) {
    const std::vector<Face> faces = faces_of(currency);
    Bytes records;
    Bytes data;
    for (const Face& note : faces) {
        Bytes record(face::kSize);
        put_text(record, face::kName, note.name);
        // data.size() is read before this note's data is added, so it is where that data will
        // begin. The first note gets 0x0C0000 and the second, in the tube format, 0x0C0BD7.
        put_le(record, face::kPosition, layout::older_memory::kFaceData + data.size());
        put_le(record, face::kOlderChannel, note.channel);
        put_le(record, face::kOlderPulses, note.pulses);
        extend(records, record);
        extend(data, older_face_data(note, format));
    }
    // The parameter block is six blocks of 128 bytes, so with the records padded the face data
    // starts on a block boundary too. Five records, 160 bytes, grow to 256.
    pad_to(records, layout::older_file::kBlockSize);

    Bytes block = parameter_block(hardware, currency);
    // This sum covers 3031 bytes per face in either format. For tube faces that is all the data;
    // for the larger ones it stops short, and the second sum below covers the whole.
    put_le(block, parameters::kFaceCrc, crc_of(cut(data, 0, faces.size() * kTubeFaceSize)));
    if (format == FaceFormat::Spf) {
        put_le(block, parameters::kSpfCrc, crc_of(data));
    }
    Bytes file = older_file(layout::older_file::kDataset, older_type_code(hardware, format),
                            joined({block, records, data}));
    // The sum leaves out the first 128 bytes, where it is stored itself, so writing it does not
    // change what it covers.
    put_le(file, layout::older_file::kCrc, crc_of(cut(file, layout::kHeaderSize)));
    return file;
}

Bytes cr5(const Hardware& hardware, const Currency& currency) {
    namespace memory = layout::newer_memory;
    constexpr std::uint32_t kDataStart = 0x4000041C;
    Bytes area(memory::kFaceAreaSize);
    Bytes data;
    std::size_t place = area.size();
    for (const Face& note : faces_of(currency)) {
        Bytes record(face::kSize);
        put_text(record, face::kName, note.name);
        // The data follows the parameter block in memory, so the first note's address is 0x12000 +
        // 0x300 = 0x12300, and the second's is 804 bytes further, 0x12624.
        put_be(record, face::kPosition, memory::kParameters + parameters::kSize + data.size());
        put_be(record, face::kNewerPulses, note.pulses);
        put_be(record, face::kNewerChannel, note.channel);
        put_be(record, face::kUnused, UINT32_MAX);
        // Records fill the area from its end downwards: the first lies at 8192 - 32 = 8160, the
        // next at 8128. The unused front of the area stays zero.
        put_bytes(area, place -= face::kSize, record);
        extend(data, counted_block(note, 1, 392, 412));
    }

    Bytes block = parameter_block(hardware, currency);
    add_newer_interfaces(block, currency);
    put_be(block, parameters::kFaceDataLength, data.size());
    put_le(block, parameters::kFaceCrc, crc_of(data));
    Bytes dataset = joined({area, block, data});
    // The face checksum and length were taken before this, so they leave out the padding.
    pad_to(dataset, layout::kPageSize);
    Bytes file =
        newer_file(hardware, layout::header::kDataset, noise(kRamCodeSize, hardware.name), dataset);
    // These four bytes include byte 24, which the layout also uses for the bezel width, so
    // whatever newer_file put there is replaced.
    put_be(file, layout::header::kDataAddress, kDataStart);
    return file;
}

}  // namespace tessmark::sim::samples
