#pragma once

#include <QString>

#include "gxphost/gxp_reply.h"

/// The lines that an exchange leaves in the debug log. They name codes and events, and never show
/// parameters or data, which may be keys.
namespace tessmark::GXPLog {

QString request_line(ByteView request);
QString reply_line(ByteView request, const GxpReply& reply);

}  // namespace tessmark::GXPLog
