#pragma once

#include <QStringList>

/// The options of ZR note validators without a configuration table.
namespace tessmark::zr {

enum class Family {
    Older,  ///< ZR3 and ZR4.
    Newer,  ///< ZR5 and ZR60.
};

/// What a firmware text, such as "ZR5032504CCT040", says.
struct Firmware {
    Firmware() = default;
    Firmware(Family family, const QString& firmware_text);

    bool is_newer() const { return OptionFamily == Family::Newer; }
    bool runs(const QStringList& codes) const { return codes.contains(InterfaceCode); }
    /// The text with its parts set apart: "ZR5 03.25 04 CCT 040".
    QString version_text() const;

    Family OptionFamily = Family::Newer;
    QString text;
    QString ModelPrefix;
    QString ModelName;  ///< Empty for the older family.
    QString InterfaceCode;
    int InterfaceIssue = 0;
    double FirmwareVersion = 0;
    QString FirmwareVariant;
};

Family family_of(const QString& firmware_text);

}  // namespace tessmark::zr
