#include "cctalk/tool/replies.h"

#include <cmath>

#include <QRegularExpression>

#include "cctalk/bus/packet.h"

namespace tessmark::ccTalk {
namespace {

constexpr int kBnvLevelAt = 0;
constexpr int kDesLevelAt = 1;
constexpr int kTrustedAt = 5;
constexpr int kBnvKeyAt = 6;
constexpr int kBnvKeySize = 3;
constexpr int kDesKeyAt = 9;
constexpr std::uint8_t kHasBnv = 1;
constexpr std::uint8_t kHasDes = 101;
constexpr std::uint8_t kTrusted = 255;

struct ChannelLayout {
    int code_at;
    int digits_at;
};

constexpr ChannelLayout kPlainChannel{0, 2};
constexpr ChannelLayout kDesChannel{3, 9};
constexpr int kCodeSize = 2;
constexpr int kDigitCount = 4;
constexpr int kExponentAt = 5;
constexpr int kDesDecimalsAt = 6;
constexpr int kHighestExponent = 9;
constexpr int kDecimalsAt = 2;

QString bnv_key_text(ByteView data) {
    QString text;
    for (const std::uint8_t byte : data) {
        text += QString::number(byte & 0x0F) + QString::number(byte >> 4);
    }
    return text;
}

/// Blanks are ignored, and anything but a digit or a point ends the number.
std::int32_t value_of(const std::string& digits) {
    static const QRegularExpression kEnd("[^0-9.]");
    const QString text = from_latin1(digits).remove(' ');
    return round_to<std::int32_t>(leading_number(text.left(text.indexOf(kEnd))));
}

}  // namespace

std::optional<EncryptionSupport> read_encryption_support(ByteView data) {
    if (!data.holds(kTrustedAt, 1)) {
        return std::nullopt;
    }
    EncryptionSupport support{.des = data[kDesLevelAt] == kHasDes,
                              .trusted = data[kTrustedAt] == kTrusted};
    if (support.trusted && data[kBnvLevelAt] == kHasBnv) {
        if (!data.holds(kBnvKeyAt, kBnvKeySize)) {
            return std::nullopt;
        }
        support.bnv_key = bnv_key_text(data.slice(kBnvKeyAt, kBnvKeySize));
    }
    if (support.trusted && support.des) {
        DesKey& key = support.des_key.emplace();
        if (!data.holds(kDesKeyAt, std::ssize(key))) {
            return std::nullopt;
        }
        ByteEditor(key).set_bytes(0, data.slice(kDesKeyAt, std::ssize(key)));
    }
    return support;
}

Bytes bnv_key_data(const QString& key) {
    const auto digits = key_digits(key);
    Bytes data;
    for (std::size_t index = 0; index < digits.size(); index += 2) {
        data.push_back(static_cast<std::uint8_t>(digits[index] | digits[index + 1] << 4));
    }
    return data;
}

std::optional<ChannelId> read_channel_id(ByteView data, bool des) {
    const ChannelLayout& layout = des ? kDesChannel : kPlainChannel;
    if (!data.holds(layout.digits_at, kDigitCount)) {
        return std::nullopt;
    }
    if (data[layout.code_at] == 0) {
        return ChannelId{};
    }
    const std::string digits = data.text(layout.digits_at, kDigitCount);
    return ChannelId{data.text(layout.code_at, kCodeSize), digits, value_of(digits)};
}

std::optional<Scaling> read_scaling(ByteView data) {
    if (!data.holds(kDecimalsAt, 1)) {
        return std::nullopt;
    }
    return Scaling{data.le16(0), data[kDecimalsAt]};
}

std::optional<Scaling> read_des_scaling(ByteView data) {
    if (!data.holds(kDesDecimalsAt, 1) || data[kExponentAt] > kHighestExponent) {
        return std::nullopt;
    }
    return Scaling{round_to<std::int32_t>(std::pow(10, data[kExponentAt])), data[kDesDecimalsAt]};
}

}  // namespace tessmark::ccTalk
