#pragma once

#include <cstdint>
#include <string>

#include <QString>

#include "base/bytes.h"

namespace tessmark {

/// What a firmware download file says about itself.
class PRVFirmwareFile {
public:
    /// False, and no message, when anything fails.
    bool OpenFile(const QString& filename);
    /// False for an image that is not firmware. Throws OutOfRange for one that is too short.
    bool OpenArray(ByteView bfile);

    std::string Version() const;
    /// "major.minor".
    const std::string& ShortVersion() const { return short_version_; }
    const std::string& ModNumber() const { return mod_number_; }
    /// The version as the user sees it.
    std::string FormattedVersion() const;
    /// Empty for older firmware, which does not name its model.
    const std::string& validator() const { return validator_; }

    int NumberofInterfaces() const;
    /// The three-letter code of interface `i`, counted from 1; empty when there is none.
    std::string Interface(int i) const;

private:
    std::string ModelFromHeader() const;
    ByteView interface_table() const;

    Bytes image_;
    bool has_interface_table_ = false;
    std::string short_version_;
    std::string mod_number_;
    std::string validator_;
};

}  // namespace tessmark
