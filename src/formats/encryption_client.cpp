#include "formats/encryption_client.h"

#include <algorithm>

#include <QSysInfo>

#include "base/runtime_error.h"
#include "services/files.h"
#include "services/numbers.h"

namespace tessmark {
namespace {

constexpr Milliseconds kConnectTimeout = std::chrono::seconds(5);
/// By how much a reply may be longer than its request.
constexpr std::int64_t kMaxGrowth = 4 << 20;

QString last_part_of(const QString& path) {
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

}  // namespace

bool clsEncrpyt::is_connected() const {
    return m_Datasocket && m_Datasocket->state() == QAbstractSocket::ConnectedState;
}

bool clsEncrpyt::ConnectToServer(const QString& host, const QString& port, QTcpSocket& socket) {
    m_Datasocket = &socket;
    socket.abort();
    const quint16 port_number = port.toUShort();
    if (host.isEmpty() || port_number == 0) {
        return false;
    }
    socket.connectToHost(host, port_number);
    wait_until(
        [&] { return is_connected() || socket.state() == QAbstractSocket::UnconnectedState; },
        kConnectTimeout);
    if (!is_connected()) {
        socket.abort();
    }
    return is_connected();
}

void clsEncrpyt::CloseServer() {
    if (m_Datasocket) {
        m_Datasocket->abort();
    }
    m_Datasocket = nullptr;
}

void clsEncrpyt::send_with_all_keys(std::string_view file_type) {
    request_.insert = InsertionKey;
    request_.backdoor = BackDoorKey;
    send(file_type);
}

void clsEncrpyt::send(std::string_view file_type) {
    const Bytes file = read_file(SourceFile);
    if (file.empty()) {
        throw RuntimeError(ErrorNumber::InputPastEnd);
    }
    request_.user = to_latin1(QSysInfo::machineHostName());
    request_.file_name = to_latin1(last_part_of(SourceFile));
    request_.file_type = file_type;
    request_.key = EncryptionKey;
    const Bytes message = BuildRequest(request_, file);
    if (!is_connected()) {
        Status = kNotConnected;
        return;
    }

    const EncryptionReply reply = exchange(message);
    if (reply.error() != 0) {
        Status = reply.error();
    } else if (reply.state() == EncryptionReply::State::Complete) {
        write_file_atomically(DestinationFile, reply.file());
        Status = 0;
    } else {
        Status = reply.state() == EncryptionReply::State::Incomplete ? kNoReply : kBadReply;
    }
}

EncryptionReply clsEncrpyt::exchange(ByteView request) {
    const std::int64_t max_length = request.length() + kMaxGrowth;
    EncryptionReply reply(max_length);
    m_Datasocket->setReadBufferSize(max_length);
    m_Datasocket->skip(m_Datasocket->bytesAvailable());
    m_Datasocket->write(reinterpret_cast<const char*>(request.data()), request.length());
    wait_until(
        [&] {
            if (m_Datasocket && m_Datasocket->bytesAvailable() > 0) {
                reply.receive(bytes_of(m_Datasocket->readAll().toStdString()));
            }
            return reply.state() != EncryptionReply::State::Incomplete || !is_connected();
        },
        reply_timeout_);
    if (m_Datasocket && reply.is_unfinished()) {
        // What is still to come would be taken for the answer to the next request.
        m_Datasocket->abort();
    }
    return reply;
}

}  // namespace tessmark
