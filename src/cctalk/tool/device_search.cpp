#include "cctalk/tool/device_search.h"

#include "gxphost/port_list.h"
#include "services/texts.h"

namespace tessmark::ccTalk {
namespace {

constexpr std::uint8_t kTries = 2;
const Bytes kEncryptionSupportSignature{0xAA, 0x55, 0x00, 0x00, 0x55, 0xAA};

struct LinkMode {
    bool encrypted;
    bool checksum;
    Text searching;
    Text found;

    QString name() const {
        return encrypted ? GetString(Text::CctalkEncrypted)
                         : GetString(Text::CctalkUnencrypted) + ' ' +
                               GetString(checksum ? Text::Checksum8Bit : Text::Checksum16Bit);
    }
};

/// In the order in which they are tried.
constexpr LinkMode kLinkModes[] = {
    {true, true, Text::SearchingEncrypted, Text::EncryptedCctalkFound},
    {false, true, Text::SearchingUnencrypted8Bit, Text::Unencrypted8BitFound},
    {false, false, Text::SearchingUnencrypted16Bit, Text::Unencrypted16BitFound},
};

}  // namespace

DeviceSearch::DeviceSearch(Session& session, Bus& bus, DesCipher& des, cctDevice& device,
                           Progress progress)
    : session_(session), bus_(bus), des_(des), device_(device), progress_(std::move(progress)) {}

bool DeviceSearch::BusCheck() {
    const auto give_up = [this](Text text) {
        session_.prompts().warn(with_port_reason(GetString(text), session_.ComPort));
        return false;
    };
    device_.RetryCount = kTries;
    if (!COM_ENUM::port_exists(session_.ComPort)) {
        return give_up(Text::UploadErrorOpeningPort);
    }
    ask_encryption_support();
    device_.Active = find_link_mode();
    if (!device_.Active) {
        show_progress(GetString(Text::NoCommunicationToCctalkDevice));
        return give_up(Text::NoCommunicationToCctalkDevice);
    }
    return GetcctDeviceData();
}

void DeviceSearch::ask_encryption_support() {
    // Devices take this one request with the 8-bit checksum, whatever their link mode.
    device_.Encrypted = false;
    device_.Checksum8bit = true;
    findings_.encryption = read_encryption_support(
        bus_.send(Header::RequestEncryptionSupport, device_, kEncryptionSupportSignature)
            .reply_data());
    const EncryptionSupport support = findings_.encryption.value_or(EncryptionSupport{});
    device_.DESEncrypted = support.des;
    if (support.des_key) {
        des_.set_key(*support.des_key);
        show_progress(GetString(Text::DesSupported));
    }
    if (support.bnv_key) {
        device_.Key = *support.bnv_key;
        show_progress(progress_text_ + GetString(Text::BnvSupported));
    }
    if (support.trusted) {
        warn(Text::TrustedModeKeysRetrieved);
    }
}

bool DeviceSearch::find_link_mode() {
    for (const LinkMode& mode : kLinkModes) {
        show_progress(GetString(mode.searching));
        device_.Encrypted = mode.encrypted;
        device_.Checksum8bit = mode.checksum;
        if (bus_.send(Header::SimplePoll, device_).answered()) {
            findings_.link_mode = mode.name();
            show_progress(GetString(mode.found));
            return true;
        }
    }
    return false;
}

void DeviceSearch::show_progress(const QString& text) {
    progress_text_ = text.trimmed();
    progress_(progress_text_);
}

void DeviceSearch::warn(Text text) {
    session_.prompts().warn(GetString(text));
}

}  // namespace tessmark::ccTalk
