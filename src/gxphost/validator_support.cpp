#include "gxphost/validator_support.h"

#include <array>

namespace tessmark {
namespace {

struct Facts {
    ValidatorSupport::Model code;
    const char* name;
    ValidatorSupport::Dataset dataset_type;
    bool has_stacker;
    std::int32_t interface_set;
};

constexpr std::array<Facts, 10> kModels{{
    {ValidatorSupport::kZR5, "ZR5", ValidatorSupport::kZR5Dataset, true, 0},
    {ValidatorSupport::kZR5SD, "ZR5SD", ValidatorSupport::kZR5Dataset, true, 0},
    {ValidatorSupport::kZR60, "ZR60", ValidatorSupport::kZR5Dataset, false, 0},
    {ValidatorSupport::kZR60SD, "ZR60SD", ValidatorSupport::kZR5Dataset, false, 0},
    {ValidatorSupport::kZR3, "ZR3", ValidatorSupport::kZR3Dataset, true, 0},
    {ValidatorSupport::kZR4, "ZR4", ValidatorSupport::kZR3Dataset, false, 0},
    {ValidatorSupport::kZR800, "ZR800", ValidatorSupport::kZTDataset, true, 1},
    {ValidatorSupport::kZT30, "ZT30", ValidatorSupport::kZTDataset, false, 1},
    {ValidatorSupport::kZT60, "ZT60", ValidatorSupport::kZTDataset, true, 1},
    {ValidatorSupport::kZT120, "ZT120", ValidatorSupport::kZTDataset, true, 1},
}};

ValidatorSupport::Model code_of(const QString& model) {
    for (const Facts& facts : kModels) {
        if (model == facts.name) {
            return facts.code;
        }
    }
    return ValidatorSupport::kUnknown;
}

}  // namespace

void ValidatorSupport::SetValidator(std::int32_t code) {
    validator_ = code;
    for (const Facts& facts : kModels) {
        if (facts.code == code) {
            dataset_type_ = facts.dataset_type;
            has_stacker_ = facts.has_stacker;
            interface_set_ = facts.interface_set;
        }
    }
}

void ValidatorSupport::SetValidatorString(const QString& model) {
    SetValidator(code_of(model.trimmed().toUpper()));
}

}  // namespace tessmark
