#pragma once

#include <string>

#include "base/bytes.h"
#include "linklib/corvalink.h"

namespace tessmark::link {

struct BarCode {
    BarCodeResult result = BAR_CODE_NO_START;
    /// 1 for a wide element and 0 for a narrow one, from the start pattern on. Empty without one.
    Bytes elements;
    /// Those before a bad character, if there is one.
    std::string digits;
};

/// Decodes Interleaved 2 of 5, in either direction, from the widths of the bars and spaces as the
/// validator's sensor measured them. The first sample is not an element.
BarCode decode_bar_code(ByteView samples);

}  // namespace tessmark::link
