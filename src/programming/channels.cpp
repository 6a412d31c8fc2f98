#include "programming/channels.h"

#include "services/numbers.h"

namespace tessmark::programming {

Dataset facts_of(const DownloadDS& image) {
    Dataset facts;
    facts.valtype = image.FileExtension() == "cr3" ? "ZR3" : "ZR5";
    facts.HighestChannelUsed = image.HighestChannel();
    facts.NumberOfFaces =
        narrow<std::int16_t>(std::min(image.NumberOfFaces(), Dataset::kLastFace + 1));
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        facts.ValuePerChannel[channel] = image.ValuePerChannel(channel);
    }
    for (int i = 0; i < facts.NumberOfFaces; ++i) {
        facts.face[i] = image.FaceName(i + 1);
        facts.channel[i] = image.FaceChannel(i + 1);
        facts.pulses[i] = static_cast<std::int16_t>(image.FacePulses(i + 1));
        facts.Security[i] = image.FaceSecurity(i + 1);
        facts.ChannelUsed[facts.channel[i]] = true;
    }
    return facts;
}

std::vector<Channel> channels_of(const DownloadDS& image) {
    std::vector<Channel> channels;
    if (image.Encrypted()) {
        return channels;
    }
    const Dataset facts = facts_of(image);
    const std::int64_t multiplier = std::max(image.ValueMultiplier(), 1);
    for (int number = 1; number <= kChannelCount; ++number) {
        if (!facts.ChannelUsed[number]) {
            continue;
        }
        Channel channel{number, facts.ValuePerChannel[number] * multiplier};
        for (int i = 0; i < facts.NumberOfFaces; ++i) {
            if (facts.channel[i] != number) {
                continue;
            }
            if (channel.faces.isEmpty()) {
                channel.pulses = static_cast<std::uint16_t>(facts.pulses[i]);
            }
            channel.inhibited = channel.inhibited && facts.Security[i] == DownloadDS::kInhibited;
            channel.faces << from_latin1(facts.face[i]).remove(QChar::Null).trimmed();
        }
        channels.push_back(channel);
    }
    return channels;
}

}  // namespace tessmark::programming
