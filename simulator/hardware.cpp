#include "simulator/hardware.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace tessmark::sim {
namespace {

struct Row {
    Model model;
    std::string_view name;
    Family family;
    std::uint8_t unit_code;
    std::uint8_t type_code;
    std::string_view text_prefix;
    char dataset_digit;
    int factory_version;
};

// The first row of a model is its usual unit.
constexpr std::array kRows{
    Row{Model::ZR3, "ZR3", Family::Older, kOpticalUnit, 1, "ZR30", '0', 217},
    Row{Model::ZR4, "ZR4", Family::Older, kOpticalUnit, 2, "ZR40", '0', 217},
    Row{Model::ZR5, "ZR5", Family::Newer, 20, 9, "ZR50", '9', 325},
    Row{Model::ZR5, "ZR5", Family::Table, kZr5TableUnit, kZr5TableUnit, "ZR50", 'B', 330},
    Row{Model::ZR60, "ZR60", Family::Newer, 20, 10, "ZR60", 'A', 325},
    Row{Model::ZR60, "ZR60", Family::Table, kZr60TableUnit, kZr60TableUnit, "ZR60", '1', 330},
    Row{Model::ZR61, "ZR61", Family::Table, 34, 34, "ZR61", 'B', 330},
    Row{Model::ZR800, "ZR800", Family::Table, 16, 16, "ZR0800", '6', 408},
    Row{Model::ZT30, "ZT30", Family::Table, 11, 11, "ZT0030", '2', 408},
    Row{Model::ZT30, "ZT30", Family::Table, 17, 17, "ZT0030", '2', 408},
    Row{Model::ZT60, "ZT60", Family::Table, 12, 12, "ZT0060", '3', 408},
    Row{Model::ZT120, "ZT120", Family::Table, 14, 14, "ZT0120", '5', 408},
    Row{Model::ZT120, "ZT120", Family::Table, 18, 18, "ZT0120", '5', 408},
    Row{Model::CcTalk, "cctalk", Family::Newer, 20, 9, "ZR50", '9', 325},
};

const Row& row_of(Model model, std::uint8_t unit) {
    const Row* found = nullptr;
    for (const Row& row : kRows) {
        if (row.model == model && (found == nullptr || row.unit_code == unit)) {
            found = &row;
        }
    }
    if (found == nullptr) {
        throw std::invalid_argument("unknown model");
    }
    return *found;
}

bool same_letter(unsigned char left, unsigned char right) {
    return std::tolower(left) == std::tolower(right);
}

}  // namespace

Hardware::Hardware(Model which, std::uint8_t unit) : model(which) {
    const Row& row = row_of(which, unit);
    name = row.name;
    family = row.family;
    unit_code = unit != 0 ? unit : row.unit_code;
    type_code = row.type_code;
    text_prefix = row.text_prefix;
    dataset_digit = row.dataset_digit;
    factory_version = row.factory_version;
}

bool Hardware::takes_older_type(std::uint8_t type) const {
    constexpr std::array<std::uint8_t, 5> kZr3Types{1, 3, 50, 53, 60};
    // Each ZR4 code follows its ZR3 partner.
    const int partner = model == Model::ZR4 ? type - 1 : type;
    return family == Family::Older && std::count(kZr3Types.begin(), kZr3Types.end(), partner) != 0;
}

Model model_named(std::string_view name) {
    for (const Row& row : kRows) {
        if (std::equal(name.begin(), name.end(), row.name.begin(), row.name.end(), same_letter)) {
            return row.model;
        }
    }
    throw std::invalid_argument("unknown model: " + std::string(name));
}

}  // namespace tessmark::sim
