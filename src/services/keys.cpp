#include "services/keys.h"

#include <algorithm>

#include <QRegularExpression>

#include "platform/secure_random.h"
#include "services/files.h"

namespace tessmark {
namespace {

constexpr const char* kWeakKeysFile = "WeakKeys.csv";

/// Fields after the eighth must be bytes too, but are no part of the key.
DesKey parse_key(const QString& line) {
    Bytes fields;
    for (const QString& field : line.split(',')) {
        bool is_number = false;
        const unsigned value = field.toUInt(&is_number, 16);
        if (!is_number) {
            throw RuntimeError(ErrorNumber::TypeMismatch, kWeakKeysFile);
        }
        fields.push_back(narrow<std::uint8_t>(value));
    }
    DesKey key{};
    ByteEditor(key).set_bytes(0, ByteView(fields).slice(0, std::ssize(key)));
    return key;
}

std::vector<DesKey> read_weak_keys(const Environment& environment) {
    const QString text = Global::Utf8ToText(read_file(environment.program_file(kWeakKeysFile)));
    std::vector<DesKey> keys;
    for (const QString& line : text.trimmed().split('\n')) {
        keys.push_back(parse_key(line));
    }
    return keys;
}

}  // namespace

std::int32_t ccTalk::RandomInRange(std::int32_t low, std::int32_t high) {
    const std::int64_t distance = narrow<std::int32_t>(std::int64_t{high} - low);
    const auto step = static_cast<std::int64_t>(secure_random_below(std::abs(distance) + 1));
    return static_cast<std::int32_t>(std::min(low, high) + step);
}

bool ccTalk::IsDesKeyAcceptable(const Environment& environment, const DesKey& candidate,
                                const DesKey& other) {
    const std::vector<DesKey> weak = read_weak_keys(environment);
    return candidate != other && std::find(weak.begin(), weak.end(), candidate) == weak.end();
}

DesKey ccTalk::random_des_key(const Environment& environment, const DesKey& other, std::uint8_t low,
                              std::uint8_t high) {
    DesKey key{};
    do {
        for (std::uint8_t& byte : key) {
            byte = static_cast<std::uint8_t>(RandomInRange(low, high));
        }
    } while (!IsDesKeyAcceptable(environment, key, other));
    return key;
}

bool is_hex_pair(const QString& text) {
    return !text.left(2).contains(QRegularExpression("[^0-9A-Fa-f]"));
}

bool last_char_alnum(const QString& text) {
    return text.right(1).contains(QRegularExpression("[0-9A-Za-z]"));
}

}  // namespace tessmark
