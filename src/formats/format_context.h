#pragma once

#include <memory>

#include <QString>

#include "formats/checksum.h"

namespace tessmark {

/// What every file object needs from the program: the CRC table and a way to tell the user.
/// Cheap to copy, and copies share the loaded table. `prompts` must outlive them all.
class FormatContext {
public:
    FormatContext(const QString& program_folder, Prompts& prompts)
        : checksum_(std::make_shared<mCheckSum>(program_folder)), prompts_(&prompts) {}

    mCheckSum& checksum() const { return *checksum_; }
    Prompts& prompts() const { return *prompts_; }

private:
    std::shared_ptr<mCheckSum> checksum_;
    Prompts* prompts_;
};

}  // namespace tessmark
