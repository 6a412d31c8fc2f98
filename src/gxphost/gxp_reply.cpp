#include "gxphost/gxp_reply.h"

#include "services/numbers.h"

namespace tessmark {

GxpReply::GxpReply(const ReplyPacket& packet) : status_(packet.status) {
    if (status_ == REPLY_RECEIVED) {
        bytes_.assign(packet.data, packet.data + packet.length);
    }
}

GxpReply::GxpReply(ByteView bytes) : status_(REPLY_RECEIVED), bytes_(bytes.to_bytes()) {}

QString GxpReply::text(int offset, int count) const {
    return from_latin1(bytes().text(offset, count));
}

QString GxpReply::text() const {
    return answered() ? text(1, length() - 1) : QString();
}

}  // namespace tessmark
