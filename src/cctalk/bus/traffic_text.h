#pragma once

#include "cctalk/bus/command.h"

/// The lines of the traffic boxes and the log. They never show a key, nor the check bytes of a
/// packet that carries one, from which most of a BNV key could be worked out.
namespace tessmark::ccTalk {

QString command_text(const cctCommand& command, const cctDevice& device);
QString reply_text(const cctCommand& command, const cctDevice& device);

}  // namespace tessmark::ccTalk
