#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// The device's side of the packet, fast, RAM and combined downloads.
///
/// The flash counts as erased from the moment that the data of a firmware or dataset begins to
/// arrive, so a download that ends after that without a good file leaves a software error.
class Downloads : public Ability {
public:
    using Ability::Ability;

    /// What the device is waiting for. None outside a download.
    Step expected() const { return expected_; }
    /// Which step of a download a command would be now.
    Step step_of(const Request& request) const;

    std::optional<Reply> intercept(const Request& request) override;
    std::optional<Reply> handle(const Request& request) override;
    void receive(ByteSpan bytes) override;
    void on_reset() override;

private:
    Reply begin(std::uint8_t kind);
    Reply take_packet_block(ByteSpan block);
    Reply take_header(ByteSpan header);
    int transfer_baud() const;

    std::size_t raw_step_size() const;
    void finish_raw_step();
    /// Answers a raw step unless a fault forbids it. False when the device did not take the step.
    bool echo(std::uint8_t byte);
    void expect_block_or_finish();
    void finish_raw_download(Download::Kind kind, std::size_t size);

    void erase_flash();
    Download complete(Download::Kind kind, std::size_t size);
    void apply(const Download& download);

    Step expected_ = Step::None;
    std::uint8_t program_kind_ = 0;
    Bytes image_;
    Bytes piece_;                       // What has arrived of the expected raw step.
    std::optional<Download> finished_;  // A packet download that waits for its reset.
};

}  // namespace tessmark::sim
