#pragma once

#include "cctalk/bus/packet.h"

namespace tessmark {
class PlainPort;
}

namespace tessmark::ccTalk {

/// One command of the table, with the state of its last exchange.
class cctCommand {
public:
    /// Opens the port, sends, reads the echo and the reply, and closes the port again. Each of the
    /// three waits blocks for at most a second. A port that does not open counts as a time-out.
    void SendCommand(std::uint8_t port_number, const cctDevice& device);
    /// Sends without reading anything.
    void SendNSCommand(std::uint8_t port_number, const cctDevice& device);

    std::uint8_t TxLength() const { return static_cast<std::uint8_t>(dataLength + kFrameBytes); }
    /// Whether the last exchange brought a reply that passed its check, be it a refusal.
    bool answered() const { return CheckSumStatus; }
    bool acknowledged() const;
    /// Empty unless the last exchange was acknowledged.
    ByteView reply_data() const;

    Header header{};
    QString CommandName;
    QString Cat;
    std::uint8_t dataLength = 0;
    /// What a sender does not overwrite stays from one exchange to the next.
    std::array<std::uint8_t, 51> DataToSend{};
    std::uint8_t SourceAddress = 0;
    std::uint8_t DestinationAddress = 0;

    Bytes NoEncryptData;  ///< The packet before encryption.
    Bytes PacketData;     ///< The packet as sent.
    Bytes CommandEcho;
    Bytes ReplyPacket;  ///< Decrypted. Holds nothing of an earlier exchange.
    /// The table's value until the first reply.
    std::uint8_t ReplyDataLength = 0;
    bool reply = false;  ///< The port opened and the exchange ran, whatever came back.
    bool TimeOut = false;
    bool CheckSumStatus = false;

private:
    void build_packet(const cctDevice& device);
    void receive(PlainPort& port, const cctDevice& device);
};

/// The first four data bytes, most significant first; a shorter reply is padded on the right.
/// 0 when that does not fit.
std::int32_t ReplyDataToLong(const cctCommand& command);
QString ReplyDataToText(const cctCommand& command);

}  // namespace tessmark::ccTalk
