#pragma once

#include <chrono>
#include <optional>

#include "corvalink_fixture.h"
#include "linklib/codec/download_plan.h"
#include "simulator/simulator.h"

namespace tessmark::test {

/// The built library and a simulated validator that takes downloads of one kind.
class DownloadFixture : public CorvalinkFixture {
protected:
    using Kind = link::DownloadKind;

    /// Also makes a good `image`. Call it first.
    void connect(Kind wanted, sim::Options options = {});

    std::int32_t start();
    std::int32_t word();
    /// The final code, or the progress if there is none within a minute.
    std::int32_t wait_for_result();
    /// The starter's refusal or the final code.
    std::int32_t download();

    /// The library is back in its resting state.
    void expect_line_released();
    /// A download succeeds, and the validator holds exactly the image.
    void expect_download_works();

    Kind kind = Kind::Fast;
    std::optional<sim::Simulator> validator;
    Bytes image;
};

}  // namespace tessmark::test
