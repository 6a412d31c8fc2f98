#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gxphost/download_watcher.h"
#include "programming/attached_validator.h"
#include "programming/file_directory.h"
#include "services/waits.h"

namespace tessmark::programming {

/// One file to program.
struct Order {
    FileDirectory directory;
    /// The entry that the user chose. Where it is for other hardware, the entry with the same
    /// interface that fits takes its place. Without one, any entry that fits will do.
    std::optional<std::size_t> entry;
};

struct Outcome {
    enum class Verdict {
        Refused,      ///< Nothing was sent, so the validator is as it was.
        Cancelled,    ///< The same, by the user's wish.
        Failed,       ///< The transfer broke off, or the validator did not take the file.
        Unconfirmed,  ///< All was sent, but the validator did not come back to say what it holds.
        Programmed,   ///< The validator itself reports that it holds every file.
    };

    Verdict verdict = Verdict::Refused;
    QString text;
    /// The validator as it was last seen.
    std::optional<AttachedValidator> validator;

    bool programmed() const { return verdict == Verdict::Programmed; }
};

/// Checks files, checks that they fit the attached validator, sends them, and has the validator
/// confirm each. Every programming window works through one of these.
class ProgrammingJob {
public:
    struct Progress {
        QString stage;
        int block = 0;
        int block_count = 0;  ///< 0 in a stage without blocks.
    };

    struct Observer {
        std::function<void(const Progress&)> progress = [](const Progress&) {};
        /// Before the transfer of that entry of that order begins.
        std::function<void(std::size_t order, std::size_t entry)> sending = [](auto, auto) {};
    };

    static constexpr Milliseconds kLongestRestart{30'000};

    explicit ProgrammingJob(Session& session, Milliseconds longest_restart = kLongestRestart);

    /// Programs the orders in turn, and none unless all are sound and fit. Lets window events run
    /// until it has ended, so the running handler must hold the port lease.
    Outcome program(const std::vector<Order>& orders, const Observer& observer);

private:
    /// Empty when every byte has arrived.
    std::optional<Outcome> send(const DirectoryEntry& entry, const Observer& observer);
    Outcome confirm(const DirectoryEntry& entry, const AttachedValidator& before);

    Session& session_;
    Milliseconds longest_restart_;
    DownloadWatcher watcher_;
};

/// Empty when every checksum holds. A group with one damaged member is not to be trusted for the
/// others either.
std::optional<Outcome> refusal_of_damage(const FileDirectory& directory);

/// What `choose_entry` has come to: an entry, or else the end of the job.
struct Choice {
    std::optional<std::size_t> entry;
    Outcome otherwise;
};

/// The entry of the order that goes to this validator. The user decides when several fit.
Choice choose_entry(const Order& order, const Target& validator, Prompts& prompts);

}  // namespace tessmark::programming
