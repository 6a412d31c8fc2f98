#pragma once

#include <QString>

#include "services/keys.h"

/// The keys that the user can give a device in trusted mode.
namespace tessmark::ccTalk {

/// Digits only, and not zero.
bool is_bnv_key(const QString& text);

// Drawn at random, and never the same as `present`.
QString new_bnv_key(const QString& present);
DesKey new_des_key(const Environment& environment, const DesKey& present);

}  // namespace tessmark::ccTalk
