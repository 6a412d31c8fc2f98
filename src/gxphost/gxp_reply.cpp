#include "gxphost/gxp_reply.h"

#include <algorithm>

#include "services/numbers.h"

namespace tessmark {

GxpReply::GxpReply(const ReplyPacket& packet) : status_(packet.status) {
    if (status_ == REPLY_RECEIVED) {
        bytes_.assign(packet.data, packet.data + packet.length);
    }
}

GxpReply::GxpReply(ByteView bytes) : status_(REPLY_RECEIVED), bytes_(bytes.to_bytes()) {}

bool GxpReply::reports_software_error() const {
    return std::count(bytes_.begin(), bytes_.end(), gxp::byte_of(gxp::Reply::SoftwareError)) != 0;
}

QString GxpReply::text(int offset, int count) const {
    return from_latin1(bytes().text(offset, count));
}

QString GxpReply::text() const {
    return answered() ? text(1, length() - 1) : QString();
}

}  // namespace tessmark
