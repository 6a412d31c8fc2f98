#pragma once

#include "programming/attached_validator.h"

namespace tessmark::programming {

/// Tells a newly attached validator from the one that has had its turn.
class ProductionLine {
public:
    /// Whether what a look at the line found is a new validator. It is not new a second time,
    /// unless the line has been empty in between.
    bool is_new(const Presence& found) {
        // A swap can be quicker than two looks, and then shows only in the serial number. A blank
        // one tells neither way.
        const auto serial_number = identifying_serial_number(found.serial_number);
        const auto last_serial_number = identifying_serial_number(last_.serial_number);
        const bool swapped =
            serial_number && last_serial_number && serial_number != last_serial_number;
        const bool arrived = found.answers && (!last_.answers || swapped);
        if (arrived || !found.answers || serial_number) {
            last_ = found;
        }
        return arrived;
    }

private:
    Presence last_;
};

}  // namespace tessmark::programming
