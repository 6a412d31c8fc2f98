#include "gxphost/version_info.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/loaded_module.h"
#include "services/files.h"
#include "services/numbers.h"

namespace tessmark {
namespace {

constexpr std::array kErrorTexts{
    "Unable to retrieve module handle.",
    "Unable to retrieve module file name.",
    "Either you haven't specified a valid file name, or the module you specified can't be "
    "associated with a file.",
    "Unable to retrieve the version info size. Perhaps the module name or file name is invalid.",
    "Unable to retrieve version information.",
    "Unable to retrieve language and code page information.",
    "Unable to retrieve fixed file version information.",
};

constexpr std::string_view kRootKey = "VS_VERSION_INFO";
constexpr std::uint16_t kDefaultLanguage = 0x0409;
constexpr std::uint16_t kDefaultCodePage = 0x04E4;

enum NodeOffset : int { kNodeLength = 0, kValueLength = 2, kValueIsText = 4, kKey = 6 };
enum FixedOffset : int { kMask = 24, kFlags = 28, kOs = 32, kType = 36, kSubtype = 40, kEnd = 52 };
enum Type : std::uint32_t { kDriver = 3, kFont = 4, kVirtualDevice = 5 };

RuntimeError failure(VersionInfo::Error error) {
    return RuntimeError::custom(static_cast<std::int32_t>(error),
                                kErrorTexts.at(error - VersionInfo::kNoModuleHandle));
}

/// UTF-16 text, up to its first zero character.
QString CutAtNull(ByteView bytes) {
    QString text;
    for (int offset = 0; bytes.holds(offset, 2) && bytes.le16(offset) != 0; offset += 2) {
        text += QChar(bytes.le16(offset));
    }
    return text;
}

QString ZeroPad(std::uint16_t number) {
    return hex_text(number, 4);
}

/// A block of the resource: a head, a key, a value and further blocks, each on a 4-byte boundary.
class Node {
public:
    explicit Node(ByteView bytes) : bytes_(bytes.slice(0, bytes.le16(kNodeLength))) {}

    QString key() const { return CutAtNull(bytes_.from(kKey)); }

    ByteView value() const {
        const int unit = bytes_.le16(kValueIsText) != 0 ? 2 : 1;
        const ByteView rest = bytes_.from(value_offset());
        return rest.slice(0,
                          std::min<std::int64_t>(bytes_.le16(kValueLength) * unit, rest.length()));
    }

    std::vector<Node> children() const {
        std::vector<Node> nodes;
        std::int64_t offset = aligned(value_offset() + value().length());
        while (bytes_.holds(offset, kKey) && bytes_.le16(offset) >= kKey) {
            nodes.emplace_back(bytes_.from(offset));
            offset = aligned(offset + nodes.back().bytes_.length());
        }
        return nodes;
    }

    std::optional<Node> find(const QString& outer, const QString& inner) const {
        const auto parent = child(outer);
        return parent ? parent->child(inner) : std::nullopt;
    }

private:
    static std::int64_t aligned(std::int64_t offset) { return (offset + 3) / 4 * 4; }

    std::int64_t value_offset() const {
        return std::min(aligned(kKey + (key().size() + 1) * 2), bytes_.length());
    }

    std::optional<Node> child(const QString& name) const {
        for (const Node& node : children()) {
            if (node.key().compare(name, Qt::CaseInsensitive) == 0) {
                return node;
            }
        }
        return std::nullopt;
    }

    ByteView bytes_;
};

/// The resource is found by its key, which spares reading the file's tables of sections.
Node find_resource(ByteView file) {
    Bytes key;
    for (const char character : kRootKey) {
        append_number(key, 2, ByteOrder::Little, character);
    }
    const auto found = std::search(file.begin(), file.end(), key.begin(), key.end());
    const std::int64_t start = found - file.begin() - kKey;
    if (found == file.end() || start < 0) {
        throw failure(VersionInfo::kNoVersionSize);
    }
    if (!file.holds(start, file.le16(start))) {
        throw failure(VersionInfo::kNoVersionData);
    }
    return Node(file.from(start));
}

QString name_at(std::initializer_list<const char*> names, std::uint32_t index,
                const char* otherwise) {
    const char* name = index < names.size() ? names.begin()[index] : nullptr;
    return name != nullptr ? name : otherwise;
}

}  // namespace

void VersionInfo::set_filename(const QString& path) {
    filename_ = path;
    LoadVersionInfo();
}

void VersionInfo::set_ModuleName(const QString& name) {
    module_name_ = name;
    LoadVersionInfo();
}

void VersionInfo::LoadVersionInfo() {
    if (!module_name_.isEmpty()) {
        const auto path = loaded_module_path(module_name_.toStdString());
        if (!path || path->empty()) {
            throw failure(path ? kNoModuleFile : kNoModuleHandle);
        }
        filename_ = QString::fromStdString(*path);
    }
    if (filename_.isEmpty()) {
        throw failure(kNoFileName);
    }
    load(Global::FileExists(filename_) ? read_file(filename_) : Bytes());
}

void VersionInfo::load(ByteView file) {
    strings_.clear();
    const Node root = find_resource(file);
    const auto translation = root.find("VarFileInfo", "Translation");
    if (!translation || !translation->value().holds(0, 4)) {
        throw failure(kNoTranslation);
    }
    const bool neutral = translation->value().le32(0) == 0;
    language_ = neutral ? kDefaultLanguage : translation->value().le16(0);
    code_page_ = neutral ? kDefaultCodePage : translation->value().le16(2);

    const ByteView fixed = root.value();
    if (!fixed.holds(0, kEnd)) {
        throw failure(kNoFixedInformation);
    }
    flags_ = fixed.le32(kFlags) & fixed.le32(kMask);
    os_ = fixed.le32(kOs);
    type_ = fixed.le32(kType);
    subtype_ = fixed.le32(kSubtype);

    if (const auto table = root.find("StringFileInfo", ZeroPad(language_) + ZeroPad(code_page_))) {
        for (const Node& entry : table->children()) {
            strings_.emplace(entry.key().toLower(), CutAtNull(entry.value()));
        }
    }
}

QString VersionInfo::GetStringValue(const QString& name) const {
    const auto entry = strings_.find(name.toLower());
    return entry != strings_.end() ? entry->second : QString();
}

QString VersionInfo::FileFlags() const {
    static constexpr std::array<std::pair<std::uint32_t, const char*>, 5> kWords{{
        {0x01, "Debug "},
        {0x04, "Patched "},
        {0x02, "Pre-release "},
        {0x08, "Private "},
        {0x20, "Special "},
    }};
    QString text;
    for (const auto& [bit, word] : kWords) {
        if ((flags_ & bit) != 0) {
            text += word;
        }
    }
    return text;
}

QString VersionInfo::FileOS() const {
    return name_at({nullptr, "Win16 API", "PM16 API", "PM32 API", "Win32 API"}, os_ & 0xFFFF,
                   "Unknown API") +
           name_at({nullptr, " on DOS", " on OS2/16", " on OS2/32", " on Windows NT"}, os_ >> 16,
                   "");
}

QString VersionInfo::FileType() const {
    return name_at(
        {"Unknown", "Application", "DLL", "Driver", "Font", "VXD", nullptr, "Static-link library"},
        type_, "");
}

QString VersionInfo::FileSubType() const {
    switch (type_) {
    case kDriver:
        return name_at({nullptr, "Printer", "Keyboard", "Language", "Display", "Mouse", "Network",
                        "System", "Installable", "Sound", "Communications", "Input Method"},
                       subtype_, "Unknown");
    case kFont:
        return name_at({nullptr, "Raster", "Vector", "TrueType"}, subtype_, "Unknown");
    case kVirtualDevice:
        return QString::number(subtype_);
    default:
        return "Unknown";
    }
}

}  // namespace tessmark
