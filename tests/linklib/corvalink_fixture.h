/*
 * Gives a test the bound link library, a folder of its own and a record of the message boxes
 * shown. The hook that fills the record is set in the constructor and taken out in the destructor,
 * after waiting has been cut short and the port closed. Commands travel through packet_of and
 * Command, and data_of unpacks a reply.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "linklib/corvalink_binding.h"
#include "platform/message_box.h"

namespace tessmark::test {

/// The built library, with its boxes collected and a folder for files.
class CorvalinkFixture : public testing::Test {
protected:
    static constexpr int kPort = 12;

    CorvalinkFixture() {
        std::filesystem::create_directories(folder);
        // Boxes may be raised on another thread than the test's, hence the lock. The hook holds
        // this, so it must not outlive the fixture.
        set_message_box_hook([this](const MessageBox& box) {
            const std::lock_guard lock(boxes_mutex_);
            boxes_.push_back(box.caption + ": " + box.text);
        });
    }

    ~CorvalinkFixture() override {
        // The order matters: the hook goes last, so that a box raised while the library winds down
        // still finds a live fixture.
        link.GXPKillWaitTime();
        link.CloseComm();
        set_message_box_hook({});
        std::filesystem::remove_all(folder);
    }

    std::vector<std::string> boxes() {
        const std::lock_guard lock(boxes_mutex_);
        return boxes_;
    }

    void set_retries(std::uint8_t seconds, std::uint8_t retries) {
        const RetryParameters parameters{seconds, retries};
        link.SetRetryParameters(&parameters);
    }

    // The data must fit both packet.data and a length of one byte.
    static CommandPacket packet_of(const Bytes& data) {
        CommandPacket packet{.length = static_cast<std::uint8_t>(data.size())};
        std::copy(data.begin(), data.end(), packet.data);
        return packet;
    }

    static Bytes data_of(const ReplyPacket& reply) {
        return {reply.data, reply.data + reply.length};
    }

    // The result is copied through the returned pointer while the local reply still exists.
    ReplyPacket command(const Bytes& data) {
        const CommandPacket packet = packet_of(data);
        ReplyPacket reply{};
        return *link.Command(&reply, &packet);
    }

    // The same file is used again, so a second call replaces the first image. The stream is a
    // temporary and closes at the end of its statement, before anyone opens the path.
    std::string file_of(const Bytes& bytes) const {
        const auto path = folder / "image";
        std::ofstream(path, std::ios::binary) << std::string(bytes.begin(), bytes.end());
        return path;
    }

    CorvalinkBinding link;
    // The process number keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "link-" + std::to_string(getpid());

private:
    std::mutex boxes_mutex_;
    std::vector<std::string> boxes_;
};

}  // namespace tessmark::test
