#include "options/configtable/settings_record.h"

#include <algorithm>

namespace tessmark::zt {

const ZTFaceEntry* ZTSettingsRecord::first_face(int channel) const {
    const auto found = std::find_if(Faces.begin(), Faces.end(), [&](const ZTFaceEntry& entry) {
        return entry.Channel == channel;
    });
    return found == Faces.end() ? nullptr : &*found;
}

std::vector<int> ZTSettingsRecord::used_channels() const {
    std::vector<int> channels;
    for (int channel = 1; channel <= kChannels; ++channel) {
        if (ChannelUsed(channel)) {
            channels.push_back(channel);
        }
    }
    return channels;
}

std::int64_t ZTSettingsRecord::real_value(int channel) const {
    return std::int64_t{ChannelValue.at(channel - 1)} * std::max(ValueMultiplier, 1);
}

}  // namespace tessmark::zt
