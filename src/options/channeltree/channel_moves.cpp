#include "options/channeltree/channel_moves.h"

#include <utility>

#include "options/configtable/table_codec.h"

namespace tessmark::zt {
namespace {

constexpr std::uint8_t kStatusEnabled = 2;
constexpr std::uint8_t kStatusInhibited = 4;
constexpr int kFaceInhibited = 255;

int highest_channel_with_value(const ZTSettingsRecord& record) {
    int channel = kChannels;
    while (channel > 0 && record.ChannelValue[channel - 1] <= 0) {
        --channel;
    }
    return channel;
}

}  // namespace

void move_channel(ZTSettingsRecord& record, const EditorVariant& variant, int from, int to) {
    const auto move = [&](auto& values, auto left_behind) {
        values.at(to - 1) = std::exchange(values.at(from - 1), left_behind);
    };
    move(record.ChannelValue, 0);
    move(record.ChannelStatus, kStatusEnabled);
    move(record.CctChannelCode, QString());
    move(record.Id003Number, 0);
    move(record.Id003ValueText, id003_value_text(0, 0));
    if (record.ValueMultiplier == 0) {
        move(record.ChannelCountry, QString());
    } else if (variant.shares_country) {
        record.ChannelCountry[to - 1] = record.ChannelCountry[from - 1];
    }
    for (ZTFaceEntry& entry : record.Faces) {
        if (entry.Channel == from) {
            entry.Channel = to;
        }
    }
    record.ChannelCount = highest_channel_with_value(record);
}

void set_inhibited(ZTSettingsRecord& record, int channel, bool inhibited) {
    record.ChannelStatus.at(channel - 1) = inhibited ? kStatusInhibited : kStatusEnabled;
    for (ZTFaceEntry& entry : record.Faces) {
        if (entry.Channel == channel) {
            entry.Security = inhibited ? kFaceInhibited : 0;
        }
    }
}

}  // namespace tessmark::zt
