#pragma once

#include <cstdint>
#include <map>

#include <QString>

#include "base/bytes.h"

namespace tessmark {

/// The version resource of a driver, library or program file.
class VersionInfo {
public:
    /// The numbers of the RuntimeErrors that loading throws.
    enum Error : std::uint32_t {
        kNoModuleHandle = 0x812E7845,
        kNoModuleFile,
        kNoFileName,
        kNoVersionSize,
        kNoVersionData,
        kNoTranslation,
        kNoFixedInformation,
    };

    /// Loads the resource of that file, unless a module is named.
    void set_filename(const QString& path);
    const QString& filename() const { return filename_; }
    /// Loads the resource of a library that this process has loaded.
    void set_ModuleName(const QString& name);
    const QString& ModuleName() const { return module_name_; }
    /// Takes the resource from the bytes of a file.
    void load(ByteView file);

    std::int16_t Language() const { return static_cast<std::int16_t>(language_); }
    std::int16_t CodePage() const { return static_cast<std::int16_t>(code_page_); }

    QString CompanyName() const { return GetStringValue("CompanyName"); }
    QString FileDescription() const { return GetStringValue("FileDescription"); }
    QString FileVersion() const { return GetStringValue("FileVersion"); }
    QString InternalName() const { return GetStringValue("InternalName"); }
    QString LegalCopyright() const { return GetStringValue("LegalCopyright"); }
    QString OriginalFileName() const { return GetStringValue("OriginalFileName"); }
    QString ProductName() const { return GetStringValue("ProductName"); }
    QString ProductVersion() const { return GetStringValue("ProductVersion"); }
    QString LegalTrademarks() const { return GetStringValue("LegalTrademarks"); }
    QString LegalTrademarks1() const { return GetStringValue("LegalTrademarks1"); }
    QString LegalTrademarks2() const { return GetStringValue("LegalTrademarks2"); }
    QString Comments() const { return GetStringValue("Comments"); }
    QString PrivateBuild() const { return GetStringValue("PrivateBuild"); }
    QString SpecialBuild() const { return GetStringValue("SpecialBuild"); }

    std::uint32_t FileFlagsRaw() const { return flags_; }
    QString FileFlags() const;
    std::uint32_t FileOSRaw() const { return os_; }
    QString FileOS() const;
    std::uint32_t FileTypeRaw() const { return type_; }
    QString FileType() const;
    std::uint32_t FileSubTypeRaw() const { return subtype_; }
    QString FileSubType() const;

private:
    void LoadVersionInfo();
    /// Empty for a missing entry. Names are matched whatever their case.
    QString GetStringValue(const QString& name) const;

    QString filename_;
    QString module_name_;
    std::uint16_t language_ = 0;
    std::uint16_t code_page_ = 0;
    std::map<QString, QString> strings_;
    std::uint32_t flags_ = 0;
    std::uint32_t os_ = 0;
    std::uint32_t type_ = 0;
    std::uint32_t subtype_ = 0;
};

}  // namespace tessmark
