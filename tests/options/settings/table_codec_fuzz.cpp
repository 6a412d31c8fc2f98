/*
 * Feeds arbitrary bytes to the table decoder, once as a device's table and once as a file's.
 * Tables that decode are listed, edited, written back and decoded again, and the second record
 * must agree with the first.
 */
#include "base/runtime_error.h"
#include "options/channeltree/channel_moves.h"
#include "options/channeltree/channel_texts.h"
#include "options/configtable/table_codec.h"
#include "support/fuzzing.h"

namespace {

using namespace tessmark;
using namespace tessmark::zt;

using tessmark::test::require;

/// Whatever decodes can be shown, edited and written back, and then decodes to the same again.
void round_trip(ByteView bytes, TableSource source, const EditorVariant& variant) {
    ZTSettingsRecord record;
    try {
        record = decode_table(bytes, source);
    } catch (const RuntimeError&) {
        // Refusing the bytes is a valid outcome; another kind of exception would escape and end
        // the run.
        return;
    }
    cct_channel_rows(record);
    cct_currency_rows(record);
    // The move needs a used channel to take and the last channel free to receive it.
    if (const auto used = record.used_channels(); !used.empty() && !record.ChannelUsed(kChannels)) {
        ChannelLabel(record, variant, used.front());
        move_channel(record, variant, used.front(), kChannels);
        set_inhibited(record, kChannels, true);
    }
    // The edits live in the record's fields until this call brings the sections up to date, so it
    // must precede their joining.
    write_back_table(record, source);

    Bytes table = record.SectionA;
    append(table, record.SectionB);
    append(table, record.SectionC);
    const ZTSettingsRecord again = decode_table(table, source);
    require(again.TableLength() == claimed_table_length(bytes));
    require(again.ChannelValue == record.ChannelValue);
    require(again.ChannelStatus == record.ChannelStatus);
    require(again.used_channels() == record.used_channels());
    require(again.MdbCountryCode == record.MdbCountryCode);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    round_trip({data, size}, TableSource::Device, kDeviceEditor);
    round_trip({data, size}, TableSource::File, kFileEditor);
    return 0;
}
