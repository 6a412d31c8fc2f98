#include "formats/models.h"

namespace tessmark {
namespace {

constexpr struct {
    int type_code;
    std::string_view name;
} kModels[] = {
    {kZR5TypeCode, "ZR5"},   {kZR60TypeCode, "ZR60"},   {kZT30TypeCode, "ZT30"},
    {kZT60TypeCode, "ZT60"}, {kZT120TypeCode, "ZT120"}, {kZR800TypeCode, "ZR800"},
};

}  // namespace

std::string_view model_of_type_code(int type_code) {
    for (const auto& model : kModels) {
        if (model.type_code == type_code) {
            return model.name;
        }
    }
    return {};
}

int type_code_of_model(std::string_view model) {
    for (const auto& known : kModels) {
        if (known.name == model) {
            return known.type_code;
        }
    }
    return 0;
}

}  // namespace tessmark
