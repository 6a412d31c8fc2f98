#include "cctalk/bus/traffic_text.h"

namespace tessmark::ccTalk {
namespace {

QString packet_text(ByteView packet, const cctDevice& device, bool secret) {
    QString text;
    for (int index = 0; index < packet.length(); ++index) {
        const bool revealing = index >= kDataAt || (index == kSourceAt && !device.uses_checksum());
        text += (secret && revealing ? "**" : QString::number(packet[index])) + ' ';
    }
    return text;
}

}  // namespace

QString command_text(const cctCommand& command, const cctDevice& device) {
    const bool secret = command.header == Header::SwitchEncryptionKey ||
                        command.header == Header::SwitchEncryptionCode ||
                        command.header == Header::StoreEncryptionCode;
    return "Host command: " + command.CommandName + " to " + device.CatID +
           ". Data: " + packet_text(command.NoEncryptData, device, secret);
}

QString reply_text(const cctCommand& command, const cctDevice& device) {
    const QString start = device.CatID + " reply: ";
    if (!command.answered()) {
        return start + " No reply from " + device.CatID +
               (command.TimeOut ? ", Timeout!" : ", Checksum fail!");
    }
    const bool secret = command.header == Header::RequestEncryptionSupport;
    return start + packet_text(command.ReplyPacket, device, secret);
}

}  // namespace tessmark::ccTalk
