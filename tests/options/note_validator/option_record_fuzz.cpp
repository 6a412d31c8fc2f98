/*
 * Builds a validator's state out of raw bytes and checks that decoding, encoding and editing agree
 * with each other. The input is padded to a fixed layout, decoded, and built into a record that
 * must survive another round unchanged. Channel edits and the file image then run only to show
 * that they cope.
 */
#include "options/note_validator/channel_edits.h"
#include "options/note_validator/entry_rules.h"
#include "options/note_validator/option_image.h"
#include "support/fuzzing.h"

using namespace tessmark;
using namespace tessmark::zr;

namespace {

constexpr int kFirmwareLength = 15;

using tessmark::test::require;

/// The input is a firmware text, a record, and the start of the channel area.
ValidatorOptions read_validator(Bytes input) {
    // Sized for the largest face count a byte can hold, so each slice below stays inside the
    // buffer however short the input is.
    input.resize(kFirmwareLength + record::kSize + ChannelAreaBlocks(UINT8_MAX) * kBlockSize);
    const ByteView bytes(input);
    const QString text = from_latin1(bytes.text(0, kFirmwareLength));
    ValidatorOptions options;
    options.firmware = {family_of(text), text};
    ByteEditor(options.OptionRecord).set_bytes(0, bytes.slice(kFirmwareLength, record::kSize));
    const int blocks = ChannelAreaBlocks(options.NumberOfFaces());
    options.ChannelAreaRead =
        bytes.slice(kFirmwareLength + record::kSize, blocks * kBlockSize).to_bytes();
    decode_memory(options);
    return options;
}

}  // namespace

// Whatever a validator holds can be edited and written, and a second write changes nothing more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    is_option_program(input);
    ValidatorOptions options = read_validator(input.to_bytes());
    require(!first_invalid_entry(options.entries));
    require(encode_faces(options.firmware.OptionFamily, options.ChannelAreaRead,
                         options.FaceTable) == options.ChannelAreaRead);
    // The first build may normalise bytes, so only the second has to match.
    options.OptionRecord = build_record(options, Destination::Device);
    decode_memory(options);
    require(build_record(options, Destination::Device) == options.OptionRecord);

    for (const int channel : ChannelList(options)) {
        // The last channel wraps round to 1, while channel 1 goes to 2.
        move_channel(options, channel, channel % kChannelCount + 1);
    }
    remove_channel(options, 1);
    option_image(Bytes(kBlockSize), build_record(options, Destination::File), options,
                 Destination::File);
    return 0;
}
