#pragma once

#include <vector>

#include <QStringList>

#include "formats/currency_holders.h"
#include "formats/datasets/download_ds.h"

namespace tessmark::programming {

/// A channel of a dataset with the notes that it takes.
struct Channel {
    int number = 0;
    std::int64_t value = 0;
    /// Of its first face.
    int pulses = 0;
    /// Whether every one of its faces is refused.
    bool inhibited = true;
    QStringList faces;
};

/// What the currency windows show of a plain "cr3" or "cr5" image.
Dataset facts_of(const DownloadDS& image);

/// The channels that have a face, lowest first. None of an encrypted image can be read.
std::vector<Channel> channels_of(const DownloadDS& image);

}  // namespace tessmark::programming
