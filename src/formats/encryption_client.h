#pragma once

#include <chrono>
#include <cstdint>

#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include "formats/encryption_message.h"
#include "services/waits.h"

namespace tessmark {

inline constexpr Milliseconds kEncryptionReplyTimeout = std::chrono::seconds(60);

/// Where datasets are sent to be encrypted. There is no default host: the keys travel with them.
struct EncryptionService {
    QTcpSocket& wsck;
    QString host;
    QString port = "1066";
    Milliseconds reply_timeout = kEncryptionReplyTimeout;
};

/// The client of the remote encryption service. It lets window events run while it waits, and
/// closes the connection when it goes.
class clsEncrpyt {
public:
    /// The values of Status that do not come from the service.
    enum Failure : std::int32_t { kNotConnected = -1, kBadReply = -2, kNoReply = -3 };

    explicit clsEncrpyt(Milliseconds reply_timeout = kEncryptionReplyTimeout)
        : reply_timeout_(reply_timeout) {}
    clsEncrpyt(const clsEncrpyt&) = delete;
    clsEncrpyt& operator=(const clsEncrpyt&) = delete;
    ~clsEncrpyt() { CloseServer(); }

    std::int32_t BackDoorKey = 0;
    std::int32_t InsertionKey = 0;
    std::int32_t EncryptionKey = 0;
    /// The outcome of the last request: 0 when DestinationFile was written.
    std::int32_t Status = 0;
    QString DestinationFile;
    QString SourceFile;

    /// The socket stays the caller's.
    bool ConnectToServer(const QString& host, const QString& port, QTcpSocket& socket);
    void CloseServer();

    // One request each, from SourceFile to DestinationFile. A file error, an empty source
    // included, is thrown and leaves Status as it was.
    void EncryptFirmware() { send("FIRMWARE"); }
    void CreateRAMFileEncryptKeys() { send_with_all_keys("INTRAM"); }
    void EncryptRAMFile() { send("RAM"); }
    void EncryptDataset() { send_with_all_keys("DATASET"); }

private:
    bool is_connected() const;
    void send_with_all_keys(std::string_view file_type);
    void send(std::string_view file_type);
    EncryptionReply exchange(ByteView request);

    Milliseconds reply_timeout_;
    QPointer<QTcpSocket> m_Datasocket;
    /// The insertion and back-door keys stay from one request to the next.
    EncryptionRequest request_;
};

}  // namespace tessmark
