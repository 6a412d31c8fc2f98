/*
 * Runs a device sequence either against a script of replies or, to make such scripts, against the
 * simulator. The first call to `stage` sets up what the whole process shares; after that, each run
 * clears the settings, installs its script with `line::begin` and builds a DeviceRun around it. In
 * playback, library calls draw replies through `take_reply`, which also moves the scripted clock.
 * In a recording the replies are appended instead, and the script is written out as a seed.
 */
#include "support/fuzzing/scripted_device.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QFile>

#include "base/runtime_error.h"
#include "services/files.h"
#include "simulator/abilities/encrypted_link.h"
#include "simulator/catalogue.h"
#include "simulator/files.h"
#include "simulator/simulator.h"
#include "support/fuzzing/scripted_line.h"
#include "support/fuzzing/scripted_terminal.h"

namespace tessmark::test {
namespace {

constexpr const char* kRecordVariable = "TESSMARK_RECORD";
constexpr const char* kPortsVariable = "TESSMARK_PORTS";

/// What every run of the process shares: the application, its folders and the stand-ins.
class Stage {
public:
    // The wait backend and the terminal are replaced in playback only. A recording talks to the
    // simulator and keeps the real waits.
    Stage(bool recording, DeviceRun::Link link) {
        if (!recording) {
            use_wait_backend(&waits_);
            terminal_.map_as(kScriptedPort);
        }
        provide_library("Corvalink", line::corvalink_function);
        // With Link::Terminal this library is not replaced, so the encrypted link's real code
        // runs.
        if (link == DeviceRun::Link::Scripted) {
            provide_library("PRVGXPProc", line::prvgxpproc_function);
        }
        provide_library("prv_serial", line::prv_serial_function);
        places_ = {.program = folder_.path() + "/program",
                   .configuration = folder_.path() + "/configuration",
                   .documents = folder_.path() + "/documents",
                   .data = folder_.path() + "/data"};
        sim::write_files(places_.program.toStdString(), sim::placeholder_programs());
        // The data files that lie beside the program, such as the CRC tables.
        for (const auto& entry : std::filesystem::directory_iterator(library_folder())) {
            // Shared libraries are not copied; `real` looks them up in the library folder itself.
            if (entry.is_regular_file() && entry.path().extension() != ".so") {
                std::filesystem::copy_file(entry.path(),
                                           places_.program.toStdString() / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }

    ScriptedWaits& waits() { return waits_; }

    /// Makes the scripted port one of that kind ("kb7", say) from now on.
    void set_port_kind(std::string_view kind) const {
        // The value has the form number=path:kind, so "kb7" gives "1=", the terminal's path and
        // ":kb7".
        qputenv(kPortsVariable,
                (std::to_string(kScriptedPort) + '=' + terminal_.path() + ':' + std::string(kind))
                    .c_str());
    }

    /// Each run begins where the first did, with no settings or keys of an earlier one.
    const Places& fresh_places() const {
        // Removing a file that does not exist merely returns false, so the first run needs no
        // special case.
        QFile::remove(places_.configuration + "/settings.ini");
        QFile::remove(places_.configuration + "/keys.json");
        return places_;
    }

private:
    // QCoreApplication keeps references to these, so they are declared before it and live longer.
    int argc_ = 1;
    char name_[8] = "fuzzing";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
    ScriptedWaits waits_;
    PrivateFolder folder_;
    Places places_;
    /// The scripted port must exist and open, for the checks that come before an exchange: it is
    /// a terminal that nobody reads.
    TestTerminal terminal_;
};

/// The first call decides how the stage is set.
Stage& stage(bool recording = false, DeviceRun::Link link = DeviceRun::Link::Scripted) {
    // Built once, so the arguments of later calls have no effect. `take_reply` relies on this when
    // it calls without any.
    static Stage stage(recording, link);
    return stage;
}

/// Where the terminal's recording reaches the simulator.
constexpr int kSimulatorPort = kScriptedPort + 1;

// Only a RuntimeError is an expected end. Any other exception passes through, and the fuzzer sees
// it as a failure.
void run_quietly(DeviceRun& run, DeviceRun::Sequence sequence) {
    try {
        sequence(run);
    } catch (const RuntimeError&) {
    }
}

}  // namespace

// The bytes 02 41 42 FF give the reply 41 42, then silence. A length of 0 gives an empty reply,
// which differs from silence.
std::optional<Bytes> ReplyScript::next() {
    if (position_ >= input_.size()) {
        return std::nullopt;
    }
    const std::uint8_t length = input_[position_++];
    if (length == kSilence) {
        return std::nullopt;
    }
    // A length that reaches past the input is cut to what is left: 05 41 gives the single byte 41.
    const std::size_t end = std::min(input_.size(), position_ + length);
    Bytes reply(input_.begin() + static_cast<std::ptrdiff_t>(position_),
                input_.begin() + static_cast<std::ptrdiff_t>(end));
    position_ = end;
    return reply;
}

int ReplyScript::choose(int count) {
    // `count` must not be 0 while bytes remain.
    return position_ < input_.size() ? input_[position_++] % count : 0;
}

void ReplyScript::append_choice(int choice) {
    input_.push_back(static_cast<std::uint8_t>(choice));
}

void ReplyScript::append(const std::optional<Bytes>& reply) {
    // 255 is the mark for silence, so 254 bytes is the longest reply that can be stored; a longer
    // one is recorded as silence.
    if (!reply || reply->size() >= kSilence) {
        input_.push_back(kSilence);
        return;
    }
    input_.push_back(static_cast<std::uint8_t>(reply->size()));
    tessmark::append(input_, *reply);
}

// Refuses wherever the buttons allow it: No if there is no Cancel, and OK only if it is the sole
// button.
Answer SilentPrompts::ask(const Message& message) {
    ++messages;
    if (keeps_texts) {
        texts << message.text;
    }
    switch (message.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

namespace line {
namespace {

/// What an exchange takes, with a reply and without.
constexpr Milliseconds kExchangeTime(1);
constexpr Milliseconds kReplyTimeout(1000);

// Not owned: the script must outlive every call made during its run.
ReplyScript* current_script = nullptr;
bool current_recording = false;

}  // namespace

ReplyScript& script() {
    // There is no check for null, so `begin` must come first.
    return *current_script;
}

bool recording() {
    return current_recording;
}

std::optional<Bytes> take_reply() {
    auto reply = current_script->next();
    // Silence costs 1000 ms of scripted time and a reply 1 ms, so a deadline of 5 seconds passes
    // after five silent exchanges.
    stage().waits().advance(reply ? kExchangeTime : kReplyTimeout);
    return reply;
}

void begin(ReplyScript& script, bool record) {
    current_script = &script;
    current_recording = record;
}

}  // namespace line

DeviceRun::DeviceRun(const Places& places, ReplyScript& script,
                     const std::vector<int>* recorded_choices)
    : session(places, prompts), script_(script), recorded_choices_(recorded_choices) {
    session.ComPort = kScriptedPort;
}

int DeviceRun::choose(int count) {
    if (recorded_choices_ != nullptr) {
        const int choice =
            choices_made_ < recorded_choices_->size() ? recorded_choices_->at(choices_made_++) : 0;
        // The choice is written unreduced because playback reduces it itself: 5 among 3 is stored
        // as 5 and gives 2 both times.
        script_.append_choice(choice);
        return choice % count;
    }
    return script_.choose(count);
}

void demand_encryption(sim::Simulator& device) {
    device.with<sim::EncryptedLink>([](sim::EncryptedLink& link) { link.set_demanded(true); });
}

void DeviceRun::set_port_kind(std::string_view kind) {
    stage().set_port_kind(kind);
}

int DeviceRun::play(const std::uint8_t* data, std::size_t size, Sequence sequence, Link link) {
    const Places& places = stage(false, link).fresh_places();
    ReplyScript script(ByteView(data, size));
    // Comes before the DeviceRun, so that the session has a script from its first library call on.
    // The run is destroyed first, then the terminal, then the script they both use.
    line::begin(script, false);
    std::optional<ScriptedTerminal> terminal;
    if (link == Link::Terminal) {
        terminal.emplace(kScriptedPort, script);
    }
    DeviceRun run(places, script, nullptr);
    run_quietly(run, sequence);
    return 0;
}

void DeviceRun::record_if_asked(Sequence sequence, const std::vector<Recording>& recordings,
                                Link link) {
    const char* const folder = std::getenv(kRecordVariable);
    if (folder == nullptr) {
        return;
    }
    for (const Recording& recording : recordings) {
        // This must be the first use of the stage in the process, or it would be set for playback.
        const Places& places = stage(true, link).fresh_places();
        sim::Simulator device(recording.device);
        if (recording.prepare != nullptr) {
            recording.prepare(device);
        }
        const bool on_terminal = link == Link::Terminal;
        // With a terminal the simulator moves to port 2, because the ScriptedTerminal takes port
        // 1, the one the session opens. Otherwise the simulator is on port 1 itself.
        qputenv(kPortsVariable,
                (std::to_string(on_terminal ? kSimulatorPort : kScriptedPort) + '=' + device.path())
                    .c_str());
        ReplyScript script;
        line::begin(script, true);
        std::optional<ScriptedTerminal> terminal;
        if (on_terminal) {
            terminal.emplace(kScriptedPort, script, kSimulatorPort);
        }
        {
            DeviceRun run(places, script, &recording.choices);
            run.prompts.keeps_texts = true;
            run.session.commands().set_address(recording.device.address);
            // A sequence that ends in a RuntimeError still leaves a seed with the replies up to
            // that point.
            run_quietly(run, sequence);
            // The next recording has a simulator of its own.
            run.session.link().CloseComm();
            PrvGxpProcBinding().CloseGXPComPort();
            for (const QString& text : run.prompts.texts) {
                std::cout << recording.seed << " said: " << text.toStdString() << '\n';
            }
        }
        // The terminal was given the script, so it goes before the bytes are read.
        terminal.reset();
        const std::string path = std::string(folder) + '/' + recording.seed;
        write_file_atomically(QString::fromStdString(path), script.bytes());
        std::cout << path << ": " << script.bytes().size() << " bytes\n";
    }
    // Ends the process before any fuzzing starts; each recording's own objects are already
    // destroyed by then.
    std::exit(EXIT_SUCCESS);
}

}  // namespace tessmark::test
