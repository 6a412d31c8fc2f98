#pragma once

#include <cstdint>

#include <QString>

/// The names of what configuration-table devices report as codes.
namespace tessmark::ZtFunctions {

/// "MDB (Multi-Drop Bus)". The code is compared exactly.
QString interface_name(const QString& code);

/// "XXX" for an unknown type; empty for an unknown variant of a type that has variants.
QString model_name(std::uint8_t type, std::uint8_t variant);

}  // namespace tessmark::ZtFunctions
