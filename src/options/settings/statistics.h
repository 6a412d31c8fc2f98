#pragma once

#include "options/channeltree/channel_texts.h"

namespace tessmark::zt {

/// The caption and the value of each counter in a block of device statistics, whose first byte is
/// not part of it. Bytes beyond the end count as 0.
Rows statistics_rows(ByteView data, ByteOrder order);

}  // namespace tessmark::zt
