#include "cctalk/tool/channel_table.h"

#include <algorithm>
#include <cmath>

namespace tessmark::ccTalk {
namespace {

QString shown_data(const cctDevice& device, int index) {
    const std::string& data = device.ChannelData[index];
    const auto id = read_channel_id(bytes_of(data), device.DESEncrypted);
    return from_latin1(device.DESEncrypted && id ? id->code + id->digits : data);
}

}  // namespace

void ChannelTable::DisplayDataSetData(cctDevice& device) {
    channels_.clear();
    totals_.clear();
    device.RealValue = {};
    device.CountryTotals = {};
    for (int index = 0; index < kChannelCount; ++index) {
        if (device.ChannelUsed[index]) {
            channels_[index + 1] = {shown_data(device, index), from_latin1(device.Scode[index])};
        }
    }
    for (std::size_t index = 0; index < kCurrencyCount; ++index) {
        add_currency(device, index);
    }
}

void ChannelTable::add_currency(cctDevice& device, std::size_t index) {
    const QString code = from_latin1(device.ShortCodes[index]);
    if (code.count(' ') != code.size()) {
        const bool is_country = code.front() >= '0' && code.front() <= 'z';
        totals_.push_back({code, is_country ? std::optional(0.0) : std::nullopt, is_country});
    }
    const Scaling scaling{device.CcodeMul[index], device.CcodeDec[index]};
    for (auto& [number, channel] : channels_) {
        if (channel.code == code) {
            channel.scaling = scaling;
            channel.value = static_cast<double>(scaling.multiplier) * device.StValue[number - 1] /
                            std::pow(10, scaling.decimal_places);
            device.RealValue[number - 1] = channel.value;
        }
    }
}

std::uint16_t ChannelTable::mask() const {
    unsigned mask = 0;
    for (const auto& [number, channel] : channels_) {
        mask |= channel.enabled ? 1U << (number - 1) : 0U;
    }
    return static_cast<std::uint16_t>(mask);
}

void ChannelTable::set_mask(std::uint16_t mask) {
    for (std::int16_t bit = 0; bit < kChannelCount; ++bit) {
        set_enabled(bit + 1, (Bit_Shift(mask, bit) & 1) != 0);
    }
}

void ChannelTable::set_enabled(int channel, bool enabled) {
    if (Channel* found = find(channel)) {
        found->enabled = enabled;
        found->glow = Glow::Idle;
    }
}

void ChannelTable::apply_currency_checks() {
    for (const auto& [number, channel] : channels_) {
        const auto total = std::ranges::find(totals_, channel.code, &Total::code);
        if (total != totals_.end()) {
            set_enabled(number, total->checked);
        }
    }
}

const Channel* ChannelTable::credit(int channel) {
    Channel* found = find(channel);
    if (found == nullptr) {
        return nullptr;
    }
    found->glow = Glow::Stacked;
    ++found->notes;
    const auto total = std::ranges::find(totals_, found->code, &Total::code);
    if (total != totals_.end()) {
        // Rounded as it is shown, so that the errors of many small values do not add up.
        total->credit = leading_number(number_text(total->credit.value_or(0) + found->value));
    }
    return found;
}

void ChannelTable::light(int channel, Glow glow) {
    if (Channel* found = find(channel)) {
        found->glow = glow;
    }
}

void ChannelTable::dim_lamps() {
    for (auto& entry : channels_) {
        entry.second.glow = Glow::Idle;
    }
}

Channel* ChannelTable::find(int channel) {
    const auto found = channels_.find(channel);
    return found == channels_.end() ? nullptr : &found->second;
}

std::int32_t Bit_Shift(std::int32_t lngValue, std::int16_t lngBits) {
    return round_to<std::int32_t>(std::floor(std::ldexp(lngValue, -lngBits)));
}

}  // namespace tessmark::ccTalk
