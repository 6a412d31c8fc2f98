#include "gxphost/cctalk_key_operations.h"

#include "gxphost/device_operations.h"
#include "platform/secure_random.h"
#include "services/texts.h"

namespace tessmark {
namespace {

/// Where a block keeps its key, one digit a byte. The user's key follows it.
struct KeyArea {
    std::uint8_t block;
    int offset;

    static constexpr int kDigits = 6;
    static constexpr int kUserKeySize = 7;
    static constexpr std::uint8_t kEmpty = 0xFF;

    bool has_key(const EeBlock& bytes) const { return bytes.at(offset) != kEmpty; }
    bool has_user_key(const EeBlock& bytes) const { return bytes.at(offset + kDigits) != kEmpty; }

    void clear_user_key(EeBlock& bytes) const {
        ByteEditor(bytes).fill(offset + kDigits, kUserKeySize, kEmpty);
    }

    /// Throws TypeMismatch unless `key` is six digits.
    void set_key(EeBlock& bytes, const QString& key) const {
        const auto is_digit = [](QChar digit) { return digit >= '0' && digit <= '9'; };
        if (key.size() != kDigits || !std::all_of(key.begin(), key.end(), is_digit)) {
            throw RuntimeError(ErrorNumber::TypeMismatch);
        }
        for (int index = 0; index < kDigits; ++index) {
            ByteEditor(bytes).set_u8(offset + index, key[index].digitValue());
        }
    }

    QString key(const EeBlock& bytes) const {
        QString text;
        for (const std::uint8_t digit : ByteView(bytes).slice(offset, kDigits)) {
            text += QString::number(digit);
        }
        return text;
    }
};

constexpr KeyArea kKey{.block = 1, .offset = 3};
constexpr KeyArea kDefaultKey{.block = 31, .offset = 0};

QString random_key() {
    constexpr std::uint64_t kLowest = 100;
    constexpr std::uint64_t kChoices = 999'999;
    const QString digits = QString::number(kLowest + secure_random_below(kChoices));
    return Lpad(digits, '0', KeyArea::kDigits).left(KeyArea::kDigits);
}

bool write_key_block(Session& session, const EeBlock& bytes) {
    const bool written =
        session.commands().write_ee_block(kKey.block, bytes, EeLayout::ZR3Type).ok();
    if (!written) {
        session.prompts().fail(GetString(Text::ErrorWritingCctalkKey));
    }
    return written;
}

void make_default_key_valid(Session& session, EeBlock bytes) {
    Prompts& prompts = session.prompts();
    if (!kKey.has_key(bytes)) {
        kKey.set_key(bytes, random_key());
        if (write_key_block(session, bytes)) {
            prompts.tell(GetString(Text::DefaultCctalkKeySetTo) + ' ' + kKey.key(bytes));
        }
    } else if (!kKey.has_user_key(bytes)) {
        prompts.inform(GetString(Text::DefaultCctalkKeySet));
    } else if (!prompts.confirm(GetString(Text::ConfirmResetUserCctalkKey))) {
        prompts.inform(GetString(Text::DefaultKeyNotSet));
    } else {
        kKey.clear_user_key(bytes);
        if (write_key_block(session, bytes)) {
            prompts.inform(GetString(Text::CctalkKeyResetToDefault));
        }
    }
}

}  // namespace

KeyProtection Global::GetKeyProtectionState(Session& session) {
    const PortGuard port = begin_exchange(session, kEepromPreamble);
    const GxpReply reply =
        port ? session.commands().send_command(gxp::Function::KeyProtection) : GxpReply();
    const bool known =
        reply.ok() || reply.is(gxp::Reply::CommandNotKnown) || reply.is(gxp::Reply::CannotProcess);
    return known ? static_cast<KeyProtection>(reply.code()) : KeyProtection::Unknown;
}

KeyProtection Global::SetDefaultCcTalkKey(Session& session) {
    const KeyProtection state = GetKeyProtectionState(session);
    if (state != KeyProtection::CanHoldKey) {
        return state;
    }
    if (const PortGuard port = begin_exchange(session, kEepromPreamble)) {
        if (const auto bytes = session.commands().read_ee_block(kKey.block)) {
            make_default_key_valid(session, *bytes);
        } else {
            session.prompts().fail(GetString(Text::EeMemoryReadError));
        }
    }
    return KeyProtection::Unknown;
}

std::optional<QString> Global::SetDefaultKeyBlock31(Session& session) {
    auto bytes = ReadEEBlock(session, kDefaultKey.block);
    if (!bytes) {
        return std::nullopt;
    }
    kDefaultKey.clear_user_key(*bytes);
    if (!kDefaultKey.has_key(*bytes)) {
        kDefaultKey.set_key(*bytes, session.secrets().text(secret::kDefaultCcTalkKey));
    }
    if (!WriteEEBlock(session, kDefaultKey.block, *bytes, EeLayout::ZR5Type)) {
        return std::nullopt;
    }
    return kDefaultKey.key(*bytes);
}

}  // namespace tessmark
