#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "gxphost/session.h"
#include "services/prompts.h"
#include "services/waits.h"
#include "simulator/options.h"
#include "support/fuzzing/reply_script.h"
#include "support/fuzzing/scripted_waits.h"

namespace tessmark::sim {
class Simulator;
}

namespace tessmark::test {

/// Answers every question with its first cautious choice, and says nothing.
class SilentPrompts : public Prompts {
public:
    Answer ask(const Message& message) override;
    std::optional<QString> ask_text(const TextRequest&) override { return std::nullopt; }
    std::optional<QString> choose_file_to_open(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> choose_file_to_save(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> choose_folder(const QString&) override { return std::nullopt; }
    std::optional<int> choose_candidate(const QStringList&) override { return std::nullopt; }

    int messages = 0;
    /// While recording, what was said, to be shown.
    bool keeps_texts = false;
    QStringList texts;
};

/// The program's device libraries, Corvalink, PRVGXPProc and prv_serial, played from a script:
/// every exchange takes its reply from it, at once. Port calls succeed and downloads start and end
/// at once. A fuzz target runs a device sequence against the fuzzer's input so:
///
///     extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
///         return DeviceRun::play(data, size, [](DeviceRun& run) { read_settings(run.session); });
///     }
///
/// Its seeds come from the simulator: with TESSMARK_RECORD=<folder>, `record_if_asked` runs the
/// sequence once for each recording against the simulator through the real libraries, writes the
/// replies that it got to the folder, and ends the process.
class DeviceRun {
public:
    using Sequence = void (*)(DeviceRun& run);

    enum class Link {
        Scripted,
        /// The real encrypted link library, on a ScriptedTerminal. The sequence must not `choose`.
        Terminal,
    };

    struct Recording {
        std::string seed;  ///< The file's name.
        sim::Options device;
        /// What `choose` gives, one after another, and then 0.
        std::vector<int> choices;
        /// Puts the simulator into the state to record.
        void (*prepare)(sim::Simulator& device) = nullptr;
    };

    /// Runs the sequence against the script and returns 0. A RuntimeError that it throws is what
    /// the error trap would show: a reply refused in the way that the program means to.
    static int play(const std::uint8_t* data, std::size_t size, Sequence sequence,
                    Link link = Link::Scripted);

    static void record_if_asked(Sequence sequence, const std::vector<Recording>& recordings,
                                Link link = Link::Scripted);

    /// Makes the scripted port one of that kind ("kb7", say) for all later runs.
    static void set_port_kind(std::string_view kind);

    /// For a target with more than one sequence: a script byte picks one of `count`.
    int choose(int count);

    SilentPrompts prompts;
    Session session;

private:
    DeviceRun(const Places& places, ReplyScript& script, const std::vector<int>* recorded_choices);

    ReplyScript& script_;
    /// Null unless recording.
    const std::vector<int>* recorded_choices_;
    std::size_t choices_made_ = 0;
};

/// A recording's preparation: the simulator refuses plain commands until a key is negotiated.
void demand_encryption(sim::Simulator& device);

/// The port that every run uses.
inline constexpr int kScriptedPort = 1;

}  // namespace tessmark::test
