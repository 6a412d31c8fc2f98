#include <algorithm>

#include "cctalk/tool/device_search.h"
#include "services/texts.h"

namespace tessmark::ccTalk {
namespace {

const QString kDesMark = QStringLiteral(" - DES");

}  // namespace

bool DeviceSearch::GetcctDeviceData() {
    read_identity();
    if (device_.DESEncrypted && !check_des_key()) {
        warn(Text::WrongDesKey);
        return false;
    }
    for (int index = 0; index < kChannelCount; ++index) {
        if (!read_channel(index)) {
            warn(Text::DesEncryptionFailed);
            return false;
        }
    }
    gather_currencies();
    for (std::size_t index = 0; index < kCurrencyCount; ++index) {
        read_currency(index);
    }
    return true;
}

void DeviceSearch::read_identity() {
    const auto read = [this](Header header, auto& member, auto convert) {
        const cctCommand& command = bus_.send(header, device_);
        if (command.acknowledged()) {
            member = convert(command);
        }
    };
    read(Header::RequestEquipmentCategory, device_.CatID, ReplyDataToText);
    read(Header::RequestSerialNumber, device_.serialNumber, ReplyDataToLong);
    read(Header::RequestProductCode, findings_.product_code, ReplyDataToText);
    read(Header::RequestCurrencyRevision, device_.CurrencyRev, ReplyDataToText);
    bus_.send(Header::RequestSoftwareRevision, device_);  // For the log only.
    for (const std::uint8_t level : bus_.send(Header::RequestCommsRevision, device_).reply_data()) {
        device_.CommsRev += QString::number(level);
    }
}

bool DeviceSearch::check_des_key() {
    // A device acknowledges a change of its key, here to the same key, only under the right one.
    findings_.des_key_confirmed =
        findings_.encryption->des_key ||
        bus_.send(Header::SwitchEncryptionKey, device_, des_.key_change_data(des_.key()))
            .acknowledged();
    if (findings_.des_key_confirmed) {
        findings_.link_mode += kDesMark;
        show_progress(progress_text_ + kDesMark);
    }
    return findings_.des_key_confirmed;
}

/// False when a DES reply fails its challenge. A channel that gets no reply stays out of use.
bool DeviceSearch::read_channel(int index) {
    const auto number = static_cast<std::uint8_t>(index + 1);
    Bytes data;
    if (device_.DESEncrypted) {
        const std::uint8_t challenge = random_challenge();
        const auto plain = des_.decipher(
            bus_.send(Header::RequestEncryptedMonetaryId, device_, {number, challenge})
                .reply_data());
        if (plain && plain->at(kChallengeAt) != challenge) {
            return false;
        }
        data = plain.value_or(Bytes());
    } else {
        data = bus_.send(Header::RequestBillId, device_, {number}).reply_data().to_bytes();
    }
    if (const auto id = read_channel_id(data, device_.DESEncrypted)) {
        device_.ChannelData[index].assign(data.begin(), data.end());
        device_.Scode[index] = id->code;
        device_.StValue[index] = id->value;
        device_.ChannelUsed[index] = id->value != 0;
    }
    return true;
}

void DeviceSearch::gather_currencies() {
    std::vector<std::string> seen;
    std::size_t count = 0;
    for (int index = 0; index < kChannelCount; ++index) {
        const std::string& code = device_.Scode[index];
        if (code.empty() || std::ranges::count(seen, code) != 0) {
            continue;
        }
        seen.push_back(code);
        const auto scaling = device_.DESEncrypted
                                 ? read_des_scaling(bytes_of(device_.ChannelData[index]))
                                 : Scaling{};
        if (!scaling || count == kCurrencyCount) {
            session_.prompts().warn(GetString(Text::CurrencyLeftOut) + ' ' + from_latin1(code));
            continue;
        }
        device_.ShortCodes[count] = code;
        device_.CcodeMul[count] = scaling->multiplier;
        device_.CcodeDec[count] = scaling->decimal_places;
        ++count;
    }
}

void DeviceSearch::read_currency(std::size_t index) {
    const Bytes code = bytes_of(device_.ShortCodes[index]).to_bytes();
    if (code.empty()) {
        return;
    }
    if (!device_.DESEncrypted) {
        const cctCommand& command = bus_.send(Header::RequestCountryScalingFactor, device_, code);
        const Scaling scaling = read_scaling(command.reply_data()).value_or(Scaling{});
        device_.CcodeMul[index] = scaling.multiplier;
        device_.CcodeDec[index] = scaling.decimal_places;
    }
    const ByteView mask = bus_.send(Header::RequestBillPosition, device_, code).reply_data();
    if (mask.holds(0, 2)) {
        device_.MaskByteLow[index] = mask[0];
        device_.MaskByeHigh[index] = mask[1];
        device_.InhibitMaskLow |= mask[0];
        device_.InhibitMaskHigh |= mask[1];
    }
}

}  // namespace tessmark::ccTalk
