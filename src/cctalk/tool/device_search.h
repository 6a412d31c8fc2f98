#pragma once

#include <functional>

#include "cctalk/bus/bus.h"
#include "cctalk/bus/des_cipher.h"
#include "cctalk/tool/replies.h"
#include "langlib/text.h"

namespace tessmark::ccTalk {

/// What a search learns beside the device record.
struct Findings {
    std::optional<EncryptionSupport> encryption;
    QString link_mode;  ///< In words; empty when nothing answered.
    bool des_key_confirmed = false;
    QString product_code;

    bool reads_bar_codes() const { return product_code == "ZR0800"; }
};

/// Finds out which link mode a device speaks, and reads its identity, channels and currencies
/// into its record. Tells the user of every failure.
class DeviceSearch {
public:
    using Progress = std::function<void(const QString&)>;

    DeviceSearch(Session& session, Bus& bus, DesCipher& des, cctDevice& device, Progress progress);

    /// True when the device answered and was identified.
    bool BusCheck();
    const Findings& findings() const { return findings_; }

private:
    // In device_search.cpp.
    void ask_encryption_support();
    bool find_link_mode();
    void show_progress(const QString& text);
    void warn(Text text);

    // In identification.cpp.
    bool GetcctDeviceData();
    void read_identity();
    bool check_des_key();
    bool read_channel(int index);
    void gather_currencies();
    void read_currency(std::size_t index);

    Session& session_;
    Bus& bus_;
    DesCipher& des_;
    cctDevice& device_;
    Progress progress_;
    QString progress_text_;
    Findings findings_;
};

}  // namespace tessmark::ccTalk
