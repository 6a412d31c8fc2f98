#pragma once

#include <map>
#include <vector>

#include "cctalk/tool/replies.h"

namespace tessmark::ccTalk {

/// What the lamp of an enabled channel tells.
enum class Glow { Idle, Escrow, Stacked };

struct Channel {
    QString data;  ///< Its identification, as shown.
    QString code;
    std::optional<Scaling> scaling;  ///< Empty when its currency was left out.
    double value = 0;
    bool enabled = false;
    Glow glow = Glow::Idle;
    int notes = 0;
};

struct Total {
    QString code;
    std::optional<double> credit;  ///< Empty at first for a code that names no country.
    bool checked = false;
};

/// The channels in use with their inhibits and counts, and the total of each currency. Members
/// that take a channel number pass over one that is not in use.
class ChannelTable {
public:
    /// Starts afresh with every channel inhibited, and works out the device's `RealValue`.
    void DisplayDataSetData(cctDevice& device);

    /// By channel number.
    const std::map<int, Channel>& channels() const { return channels_; }
    const std::vector<Total>& totals() const { return totals_; }

    /// Bit 0 is channel 1, and a set bit enables.
    std::uint16_t mask() const;
    void set_mask(std::uint16_t mask);
    void set_enabled(int channel, bool enabled);
    void set_currency_checked(std::size_t row, bool checked) { totals_.at(row).checked = checked; }
    /// Enables the channels of the checked currencies and inhibits those of the others.
    void apply_currency_checks();

    /// Counts a stacked note and returns its channel.
    const Channel* credit(int channel);
    void light(int channel, Glow glow);
    void dim_lamps();

private:
    Channel* find(int channel);
    void add_currency(cctDevice& device, std::size_t index);

    std::map<int, Channel> channels_;
    std::vector<Total> totals_;
};

/// Shifts right, rounding down, or left for negative `lngBits`. Throws Overflow.
std::int32_t Bit_Shift(std::int32_t lngValue, std::int16_t lngBits);

}  // namespace tessmark::ccTalk
