#pragma once

#include <string_view>

#include "base/unit_types.h"

namespace tessmark {

/// The unit type codes that the header of a newer download file names.
enum TypeCode : int {
    kZR5TypeCode = 9,
    kZR60TypeCode = 10,
    kZT30TypeCode = unit_type::kZT30,
    kZT60TypeCode = unit_type::kZT60,
    kZT120TypeCode = unit_type::kZT120,
    kZR800TypeCode = unit_type::kZR800,
};

/// Whether the code is that of a ZR5 or a ZR60. All others are read as ZT-format files.
constexpr bool is_zr5_family(int type_code) {
    return type_code == kZR5TypeCode || type_code == kZR60TypeCode;
}

/// Empty for an unknown code.
std::string_view model_of_type_code(int type_code);
/// 0 for an unknown model. Case matters.
int type_code_of_model(std::string_view model);

}  // namespace tessmark
