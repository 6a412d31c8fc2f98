#pragma once

#include "programming/channels.h"
#include "programming/file_directory.h"

namespace tessmark::programming {

/// A copy of a currency dataset whose channels the user changes.
class CustomDataset {
public:
    /// Not a damaged dataset, which resealing would pass off as sound, nor an encrypted one.
    static bool can_be_made_from(const DirectoryEntry& entry);

    /// Throws InvalidCall for an entry that it cannot be made from.
    CustomDataset(const Environment& environment, const DirectoryEntry& source);

    const DownloadDS& dataset() const { return *copy_.Dataset(); }
    /// The channel itself and the free ones: moving onto another would merge two values.
    std::vector<int> destinations(int channel) const;

    /// Throws InvalidCall unless `destination` is among those of `channel`.
    void move(int channel, int destination);
    void set_pulses(int channel, int pulses);
    /// A face that is let in again has the security level that it came with.
    void set_inhibited(int channel, bool inhibited);

    /// Reseals the dataset and writes it. False when that fails.
    bool save(const QString& path);
    /// The resealed dataset, opened and checked like any file. Empty after a reported failure.
    std::optional<DirectoryEntry> resealed();

private:
    std::vector<int> faces_on(int channel) const;

    const Environment& environment_;
    std::shared_ptr<const PRVDownloadFile> source_;
    PRVDownloadFile copy_;
};

}  // namespace tessmark::programming
