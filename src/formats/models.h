#pragma once

#include <string_view>

namespace tessmark {

/// The unit type codes that the header of a newer download file names.
enum TypeCode : int {
    kZR5TypeCode = 9,
    kZR60TypeCode = 10,
    kZT30TypeCode = 11,
    kZT60TypeCode = 12,
    kZT120TypeCode = 14,
    kZR800TypeCode = 16,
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
