#include "gxphost/zt_functions.h"

#include <array>

#include "services/texts.h"

namespace tessmark::ZtFunctions {
namespace {

struct Interface {
    const char* code;
    Text description;
    const char* shown_as = code;
};

constexpr std::array<Interface, 15> kInterfaces{{
    {"GXP", Text::InterfaceGxp},
    {"PL1", Text::InterfacePulse},
    {"SIO", Text::InterfaceSimpleSerial},
    {"MDB", Text::InterfaceMdb},
    {"CCT", Text::InterfaceCctalk},
    {"ID3", Text::InterfaceMx26, "MX26"},
    {"IGT", Text::InterfaceMx27, "MX27"},
    {"CCN", Text::InterfaceMx28, "MX28"},
    {"BIN", Text::InterfaceBinary},
    {"NIS", Text::InterfaceNonIsolatedSerial},
    {"PAR", Text::InterfaceParallel},
    {"CC1", Text::InterfaceHopperEmulation},
    {"CC2", Text::InterfaceMx11Style},
    {"CC4", Text::InterfaceLedgerboxPayout},
    {"CC5", Text::InterfaceHopperHijack},
}};

struct Model {
    std::uint8_t type;
    const char* name;
    bool has_variants = false;
};

constexpr std::array<Model, 10> kModels{{
    {1, "ZR60"},
    {2, "ZT30"},
    {3, "ZT60"},
    {5, "ZT120"},
    {6, "ZR800"},
    {7, "ZR3"},
    {8, "ZR4"},
    {9, "ZR5", true},
    {10, "ZR60", true},
    {11, "ZR5"},
}};

constexpr std::uint8_t kPlainVariant = 0x80;
constexpr std::uint8_t kSyncVariant = 0x81;

QString with_description(const QString& name, Text description) {
    return name + " (" + GetString(description) + ')';
}

}  // namespace

QString interface_name(const QString& code) {
    for (const Interface& known : kInterfaces) {
        if (code == known.code) {
            return with_description(known.shown_as, known.description);
        }
    }
    return with_description(code, Text::NotApplicable);
}

QString model_name(std::uint8_t type, std::uint8_t variant) {
    for (const Model& model : kModels) {
        if (model.type != type) {
            continue;
        }
        if (!model.has_variants || variant == 0 || variant == kPlainVariant) {
            return model.name;
        }
        return variant == kSyncVariant ? QString(model.name) + 's' : QString();
    }
    return "XXX";
}

}  // namespace tessmark::ZtFunctions
