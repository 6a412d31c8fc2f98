#include "gxphost/cctalk_key_operations.h"

#include "gxphost/device_operations.h"
#include "gxphost/key_area.h"
#include "platform/secure_random.h"
#include "services/texts.h"

namespace tessmark {
namespace {

QString random_key() {
    constexpr std::uint64_t kLowest = 100;
    constexpr std::uint64_t kChoices = 999'999;
    const QString digits = QString::number(kLowest + secure_random_below(kChoices));
    return Lpad(digits, '0', KeyArea::kDigits).left(KeyArea::kDigits);
}

bool write_key_block(Session& session, const EeBlock& bytes) {
    const bool written =
        session.commands().write_ee_block(kOlderKeyArea.block, bytes, kOlderKeyArea.layout).ok();
    if (!written) {
        session.prompts().fail(GetString(Text::ErrorWritingCctalkKey));
    }
    return written;
}

void make_default_key_valid(Session& session, EeBlock bytes) {
    Prompts& prompts = session.prompts();
    if (!kOlderKeyArea.has_key(bytes)) {
        kOlderKeyArea.set_key(bytes, random_key());
        if (write_key_block(session, bytes)) {
            prompts.tell(GetString(Text::DefaultCctalkKeySetTo) + ' ' + kOlderKeyArea.key(bytes));
        }
    } else if (!kOlderKeyArea.has_user_key(bytes)) {
        prompts.inform(GetString(Text::DefaultCctalkKeySet));
    } else if (!prompts.confirm(GetString(Text::ConfirmResetUserCctalkKey))) {
        prompts.inform(GetString(Text::DefaultKeyNotSet));
    } else {
        kOlderKeyArea.clear_user_key(bytes);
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
        if (const auto bytes = session.commands().read_ee_block(kOlderKeyArea.block)) {
            make_default_key_valid(session, *bytes);
        } else {
            session.prompts().fail(GetString(Text::EeMemoryReadError));
        }
    }
    return KeyProtection::Unknown;
}

std::optional<QString> Global::SetDefaultKeyBlock31(Session& session) {
    auto bytes = ReadEEBlock(session, kNewerKeyArea.block);
    if (!bytes) {
        return std::nullopt;
    }
    kNewerKeyArea.clear_user_key(*bytes);
    if (!kNewerKeyArea.has_key(*bytes)) {
        kNewerKeyArea.set_key(*bytes, session.secrets().text(secret::kDefaultCcTalkKey));
    }
    if (!WriteEEBlock(session, kNewerKeyArea.block, *bytes, kNewerKeyArea.layout)) {
        return std::nullopt;
    }
    return kNewerKeyArea.key(*bytes);
}

}  // namespace tessmark
