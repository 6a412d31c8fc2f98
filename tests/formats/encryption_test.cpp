#include <deque>

#include <QTcpServer>
#include <QTimer>

#include "format_test.h"
#include "formats/datasets/zr5_dataset.h"
#include "formats/encryption_client.h"

namespace tessmark::test {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;

Bytes message(std::string_view header, ByteView body) {
    Bytes bytes = joined({patched(Bytes(1024), 0, latin1_bytes(header)), body});
    ByteEditor(bytes).set_be32(1020, std::ssize(bytes));
    bytes.push_back(ByteView(bytes).from(1).xor_sum());
    return bytes;
}

Bytes success(ByteView body) {
    return message("/*HEADER1:USER=x:loose:ERROR=0:*/", body);
}

std::string header_of(const Bytes& request) {
    return ByteView(request).text(0, 1020).c_str();
}

/// The service on loopback. It answers each whole request with the next of `replies`, in pieces.
class Encryption : public FormatTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { serve(peer); });
        });
    }

    void serve(QTcpSocket* peer) {
        append(pending_, bytes_of(peer->readAll().toStdString()));
        if (pending_.size() >= 1024 && pending_.size() > ByteView(pending_).be32(1020)) {
            requests.push_back(std::exchange(pending_, {}));
            send(peer, replies.front());
            replies.pop_front();
        }
    }

    void send(QTcpSocket* peer, const Bytes& rest) {
        const auto count = std::min<std::int64_t>(500, std::ssize(rest));
        peer->write(reinterpret_cast<const char*>(rest.data()), count);
        if (count < std::ssize(rest)) {
            QTimer::singleShot(1, peer,
                               [=, this] { send(peer, ByteView(rest).from(count).to_bytes()); });
        } else if (hang_up) {
            peer->disconnectFromHost();
        }
    }

    QString port() const { return QString::number(server.serverPort()); }

    void prepare(clsEncrpyt& client, const QString& source = "abc.dataset") {
        ASSERT_TRUE(client.ConnectToServer("127.0.0.1", port(), socket));
        client.SourceFile = sandbox.write(source, noise(10));
        client.DestinationFile = sandbox.file("out");
    }

    QTcpServer server;
    QTcpSocket socket;
    std::deque<Bytes> replies;
    std::vector<Bytes> requests;
    bool hang_up = false;

private:
    Bytes pending_;
};

TEST_F(Encryption, EachKindOfRequestIsFramedAndAnswered) {
    replies.assign(4, success(noise(700)));
    clsEncrpyt client;
    prepare(client, "C:\\work\\abc:KEY=1\n.dataset");
    client.EncryptionKey = 7;
    client.InsertionKey = -8;
    client.BackDoorKey = 9;
    client.EncryptFirmware();
    client.EncryptDataset();
    client.InsertionKey = 1;
    client.EncryptRAMFile();
    client.CreateRAMFileEncryptKeys();

    EXPECT_EQ(client.Status, 0);
    EXPECT_EQ(read_file(client.DestinationFile), noise(700));
    ASSERT_EQ(requests.size(), 4U);
    EXPECT_EQ(requests[0], message(header_of(requests[0]), noise(10)));
    EXPECT_THAT(header_of(requests[0]), testing::StartsWith("/*HEADER1:USER="));
    EXPECT_THAT(
        header_of(requests[0]),
        EndsWith(":FILE=abc_KEY_1_.dataset:FILETYPE=FIRMWARE:KEY=7:INSERT=0:BACKDOOR=0:*/"));
    EXPECT_THAT(header_of(requests[1]), EndsWith("=DATASET:KEY=7:INSERT=-8:BACKDOOR=9:*/"));
    EXPECT_THAT(header_of(requests[2]), EndsWith("=RAM:KEY=7:INSERT=-8:BACKDOOR=9:*/"));
    EXPECT_THAT(header_of(requests[3]), EndsWith("=INTRAM:KEY=7:INSERT=1:BACKDOOR=9:*/"));
    EXPECT_EQ(error_of([] { BuildRequest({.user = std::string(1000, 'x')}, noise(1)); }),
              kOverflow);
}

TEST_F(Encryption, ABadReplyWritesNothingAndTheNextOneIsRead) {
    const Bytes good = success(noise(20));
    const std::pair<Bytes, int> cases[] = {
        {patched(message("/*HEADER1:error=3:*/", noise(20)), 1030, {0, 0}), 3},
        {patched(good, 1030, {0, 0}), clsEncrpyt::kBadReply},
        {message("/*HEADER2:*/", noise(20)), clsEncrpyt::kBadReply},
        {patched(good, 1020, {0, 0, 3, 0xFF}), clsEncrpyt::kBadReply},
        {patched(good, 1020, {0x7F, 0, 0, 0}), clsEncrpyt::kBadReply},
    };
    clsEncrpyt client;
    prepare(client);
    for (const auto& [reply, status] : cases) {
        replies = {reply};
        client.EncryptDataset();
        EXPECT_EQ(client.Status, status);
        EXPECT_FALSE(Global::FileExists(client.DestinationFile));
    }
    client.EncryptDataset();
    EXPECT_EQ(client.Status, clsEncrpyt::kNotConnected)
        << "the oversized reply ended the connection";
}

TEST_F(Encryption, TheRestOfARejectedReplyCannotAnswerALaterRequest) {
    clsEncrpyt client;
    prepare(client);
    replies = {part_of(message("/*HEADER2:*/", noise(5000)), 0, 1500), success(noise(20))};
    client.EncryptDataset();
    EXPECT_EQ(client.Status, clsEncrpyt::kBadReply);
    client.EncryptDataset();
    EXPECT_EQ(client.Status, clsEncrpyt::kNotConnected);
}

TEST_F(Encryption, SilenceAndAShortReplyEndTheWait) {
    clsEncrpyt impatient(200ms);
    prepare(impatient);
    replies = {Bytes()};
    impatient.EncryptDataset();
    EXPECT_EQ(impatient.Status, clsEncrpyt::kNoReply);
    ASSERT_TRUE(wait_until([&] { return replies.empty(); }, 60s));

    clsEncrpyt client(1h);
    prepare(client);
    hang_up = true;
    replies = {part_of(success(noise(20)), 0, 1030)};
    client.EncryptDataset();
    EXPECT_EQ(client.Status, clsEncrpyt::kNoReply);
    EXPECT_FALSE(Global::FileExists(client.DestinationFile));
}

TEST_F(Encryption, NothingIsSentWithoutAHostAServerOrAFile) {
    clsEncrpyt client;
    prepare(client);
    client.SourceFile = sandbox.write("empty", {});
    EXPECT_NE(error_of([&] { client.EncryptDataset(); }), 0);

    EXPECT_FALSE(client.ConnectToServer("", port(), socket));
    const QString closed_port = port();
    server.close();
    EXPECT_FALSE(client.ConnectToServer("127.0.0.1", closed_port, socket));
    EXPECT_TRUE(requests.empty());
}

TEST_F(Encryption, ADatasetIsEncryptedWholeOrNotAtAll) {
    ZR5Dataset dataset(context);
    dataset.OpenArray(cr5());
    const DatasetKeys keys{-1, 2, 3, 4};
    const EncryptionService service{socket, "127.0.0.1", port()};

    replies = {success(noise(120)), message("/*HEADER1:ERROR=3:*/", {})};
    EXPECT_FALSE(dataset.EncryptDataset(keys, service));
    EXPECT_EQ(differences(dataset.image(), cr5()), "");
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);

    replies = {success(noise(120)), success(noise(5000))};
    ASSERT_TRUE(dataset.EncryptDataset(keys, service));
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_THAT(header_of(requests[2]),
                EndsWith(":FILE=EUR01234.ramfile:FILETYPE=INTRAM:KEY=-1:INSERT=3:BACKDOOR=4:*/"));
    EXPECT_THAT(header_of(requests[3]),
                EndsWith(":FILE=EUR01234.dataset:FILETYPE=DATASET:KEY=2:INSERT=3:BACKDOOR=4:*/"));
    EXPECT_EQ(part_of(requests[2], 1024, 100), part_of(cr5(), 128, 100));
    EXPECT_EQ(part_of(requests[3], 1024, 12288), part_of(cr5(), 228, 12288));
    EXPECT_EQ(
        differences(dataset.image().from(128), joined({noise(120), noise(5000), Bytes(3192)})), "");
    EXPECT_TRUE(dataset.OpenArray(written(dataset)));

    EXPECT_FALSE(dataset.EncryptDataset(keys, service));
    EXPECT_THAT(prompts.said(), ElementsAre("Dataset already encrypted."));
}

}  // namespace
}  // namespace tessmark::test
