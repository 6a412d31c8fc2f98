/*
 * Polls one sensor over and over and hands each reading to a callback. Both public watchers supply
 * a preamble and a function that builds the next request, and share the loop in watch, which keeps
 * one port open until a stop or a missing reading. The stop is asked for before each request, so a
 * stop already pending means that no LED is lit.
 */
#include "diagnostics/manual/live_readings.h"

#include "diagnostics/manual/lens_response.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

constexpr std::uint8_t kRearFlapCode = 0x15;
/// A reading that sends the ramp back to its foot.
constexpr int kSaturatedReading = 240;

bool watch(Session& session, const Preamble& preamble, Text failure,
           const std::function<Bytes()>& next_request, const ShowReading& show,
           const StopRequest& stop_requested) {
    PortGuard port = begin_test(session, preamble);
    if (!port) {
        return false;
    }
    while (!stop_requested()) {
        const auto reading = light_and_read(session.commands(), next_request());
        if (!reading) {
            port.close();
            session.prompts().warn(GetString(failure));
            return false;
        }
        show(*reading);
    }
    return true;
}

}  // namespace

bool watch_rear_flap(Session& session, const ShowReading& show, const StopRequest& stop_requested) {
    const Preamble preamble{.retries = kQuickRetries,
                            .default_baud = true,
                            .sync_failure = Text::NoResponseFromValidator};
    // The request never changes: the rear flap is read without a ramp.
    const auto request = [] { return Bytes{kRearFlapCode, 0, 0, 0}; };
    return watch(session, preamble, Text::NoResponseFromDiagnosticCommand, request, show,
                 stop_requested);
}

bool watch_sensor(Session& session, const Sensor& sensor,
                  const std::function<std::uint8_t(int ramp)>& choose_drive,
                  const ShowReading& show, const StopRequest& stop_requested) {
    int ramp = 0;
    const auto request = [&] {
        return Bytes{sensor.CodeNumber, choose_drive(ramp), sensor.GainValue};
    };
    const auto advance = [&](std::uint8_t reading) {
        show(reading);
        // The ramp climbs by 1 for each reading and wraps after 254, as 255 % 255 is 0. A reading
        // of 240 or more makes it go on from 1, whatever drive was chosen.
        ramp = reading >= kSaturatedReading ? 1 : (ramp + 1) % (kHighestDrive + 1);
    };
    return watch(session, {.sync_failure = Text::Block}, Text::Block, request, advance,
                 stop_requested);
}

std::uint8_t typed_drive(const QString& text) {
    // Clamping comes before rounding so that the result fits a byte: a typed 300 becomes 254.
    return round_to<std::uint8_t>(std::clamp<double>(leading_number(text), 0, kHighestDrive));
}

}  // namespace tessmark::diagnostics
