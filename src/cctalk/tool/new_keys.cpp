#include "cctalk/tool/new_keys.h"

#include <QRegularExpression>

namespace tessmark::ccTalk {
namespace {

constexpr std::int32_t kHighestBnvKey = 999999;
constexpr std::uint8_t kLowestDesByte = 1;
constexpr std::uint8_t kHighestDesByte = 254;

}  // namespace

bool is_bnv_key(const QString& text) {
    return !text.contains(QRegularExpression("[^0-9]")) && text.toInt() > 0;
}

QString new_bnv_key(const QString& present) {
    std::int32_t key = 0;
    do {
        key = RandomInRange(1, kHighestBnvKey);
    } while (key == present.toInt());
    return QString::number(key);
}

DesKey new_des_key(const Environment& environment, const DesKey& present) {
    return random_des_key(environment, present, kLowestDesByte, kHighestDesByte);
}

}  // namespace tessmark::ccTalk
