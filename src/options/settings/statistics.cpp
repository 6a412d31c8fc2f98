/*
 * Turns a block of device statistics into rows of caption and value, by walking a table of offsets
 * and widths in display order.
 */
#include "options/settings/statistics.h"

#include "services/texts.h"

namespace tessmark::zt {
namespace {

struct Counter {
    Text caption;
    int offset;
    int width;
    int count = 1;  ///< Several are numbered from 1.
};

constexpr Counter kCounters[] = {
    {Text::StatsTotalNotesIn, 1, 4},    {Text::StatsChannel, 5, 4, kChannels},
    {Text::StatsFraudAttempts, 69, 2},  {Text::StatsTotalRejected, 73, 4},
    {Text::StatsTotalFull, 77, 2},      {Text::StatsTotalJams, 79, 2},
    {Text::StatsPsuLimitErrors, 81, 2}, {Text::StatsStackerCount, 84, 1},
};
// One past the last counter, which is a single byte at offset 84.
constexpr int kBlockSize = 85;

}  // namespace

Rows statistics_rows(ByteView data, ByteOrder order) {
    Bytes block = data.to_bytes();
    // Fills up a short block and cuts a long one, so the table's fixed offsets can be read without
    // a length check.
    block.resize(kBlockSize);
    Rows rows;
    for (const Counter& counter : kCounters) {
        for (int i = 0; i < counter.count; ++i) {
            // The third channel, with i = 2, starts at 5 + 2 * 4 = 13.
            const std::uint32_t value =
                ByteView(block).number(counter.offset + i * counter.width, counter.width, order);
            rows.push_back(
                {counter.count > 1 ? numbered(counter.caption, i + 1) : GetString(counter.caption),
                 QString::number(value)});
        }
    }
    return rows;
}

}  // namespace tessmark::zt
