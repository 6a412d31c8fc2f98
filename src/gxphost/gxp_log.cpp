#include "gxphost/gxp_log.h"

#include "services/numbers.h"

namespace tessmark::GXPLog {
namespace {

template <class Code>
QString name(std::uint8_t byte) {
    const auto known = gxp::name_of(static_cast<Code>(byte));
    return known ? from_latin1(*known) : hex_text(byte, 2);
}

bool is_engineering(ByteView request) {
    return request.holds(0, 3) && request[0] == gxp::Command::Expansion &&
           request[1] == gxp::byte_of(gxp::Group::Engineering);
}

}  // namespace

QString request_line(ByteView request) {
    QString line = " > " + name<gxp::Command>(request[0]);
    if (is_engineering(request)) {
        line += ' ' + name<gxp::Function>(request[2]);
    }
    return line;
}

QString reply_line(ByteView request, const GxpReply& reply) {
    if (!reply.answered()) {
        return reply.status() > REPLY_TIMED_OUT ? " < " + name<gxp::Reply>(reply.status())
                                                : " < NO_REPLY";
    }
    QString line = " < " + name<gxp::Reply>(reply.code());
    if (request[0] == gxp::Command::Poll) {
        for (const std::uint8_t event : reply.data()) {
            line += ' ' + name<gxp::Event>(event);
        }
    }
    return line;
}

}  // namespace tessmark::GXPLog
