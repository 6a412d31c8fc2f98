#pragma once

#include <QStringList>

namespace tessmark::zt {

/// What decides which options a device has. Texts are compared exactly.
struct Target {
    QString interface;  ///< The one that it will run after the update.
    QString model;
    int FirmwareNumber = 0;  ///< The version times 100.

    bool runs(const QStringList& codes) const { return codes.contains(interface); }
    bool is(const char* name, int since = 0) const {
        return model == name && FirmwareNumber >= since;
    }
    bool is_zr(int since = 0) const {
        return is("ZR5", since) || is("ZR60", since) || is("ZR61", since);
    }

    bool runs_cctalk() const { return runs({"CCT", "CC1", "CC2", "CC4", "CC5"}); }
    /// Whether it runs the variant of ccTalk that takes an identity from the user.
    bool runs_custom_cctalk() const { return runs({"SP2"}) && is("ZR61"); }
    bool has_cctalk_options() const { return runs_cctalk() || runs_custom_cctalk(); }
    /// Whether it is a ZT whose firmware has DES and the other options that came with it.
    bool is_recent_zt() const { return is("ZT30", 406) || is("ZT60", 407) || is("ZT120", 407); }
    bool has_des() const {
        return is_zr(329) || is_recent_zt() || is("ZR800", 408) ||
               (is("ZR800") && FirmwareNumber == 400);
    }
};

/// The firmware from which the ZR family has the further serial options and the supply monitor.
inline constexpr int kZrSerialOptionsFirmware = 324;
/// The firmware from which every model has the MDB options and the supply monitor.
inline constexpr int kMdbOptionsFirmware = 405;

}  // namespace tessmark::zt
