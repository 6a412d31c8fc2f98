#include "formats/fg5_package.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "formats/latin1.h"
#include "services/files.h"
#include "services/numbers.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark::ExtractFG5 {
namespace {

constexpr std::string_view kModel = "ZR60";
constexpr int kEntryCount = 5;
constexpr int kModelText = 14;
constexpr int kTableStart = 128;
constexpr int kEntrySize = 128;

enum Device : int {
    kAnyDevice = 100,
    kStandardDevice = 101,
    kSDDevice = 105,
    kZTFormatDevice = 106
};
constexpr int kSDUnitCode = 21;
constexpr int kZTFormatUnitCode = 35;

enum FirmwareForm : int { kSingleFile = 1, kFG3Group = 3 };

constexpr struct {
    std::string_view code;
    std::string_view description;
} kInterfaces[] = {
    {"BIN", "Standard interface "},
    {"SIO", "Simple serial interface "},
    {"MDB", "MDB interface "},
    {"CCT", "cctalk interface "},
    {"CC3", "cctalk interface "},
    {"CCN", "cctalk interface "},
    {"SI2", "Serial I/O default 9600 "},
    {"BI3", "Low Noise Binary interface "},
    {"SP4", "Special Pulse Output interface "},
    {"PAR", "Parallel interface "},
    {"PA1", "Parallel interface "},
    {"IGT", "IGT interface "},
    {"ADP", "ADP interface "},
};

class Entry {
public:
    Entry(ByteView package, int index)
        : package_(package), bytes_(package.slice(kTableStart + index * kEntrySize, kEntrySize)) {}

    PartKind kind() const { return PartKind{bytes_[kKind]}; }
    int form() const { return bytes_[kForm]; }
    int device() const { return bytes_[kDevice]; }
    std::string dataset_code() const {
        return bytes_.text(kDatasetCode, kFirmwareText - kDatasetCode);
    }
    std::string firmware_text() const {
        return bytes_.text(kFirmwareText, kOffset - kFirmwareText);
    }
    ByteView content() const { return package_.slice(bytes_.be32(kOffset), bytes_.be32(kLength)); }

private:
    enum Offset : int {
        kKind = 0,
        kForm = 1,
        kDevice = 2,
        kDatasetCode = 8,
        kFirmwareText = 16,
        kOffset = 32,
        kLength = 36
    };

    ByteView package_;
    ByteView bytes_;
};

struct Part {
    Entry entry;
    std::string name;
    std::string_view extension;
};

struct Offer {
    std::optional<Part> chosen;
    std::vector<Part> candidates;  ///< When there are any, the user's choice replaces `chosen`.
};

Offer firmware_for(ByteView package, int device) {
    Offer offer;
    for (int i = 0; i < package[kEntryCount] && !offer.chosen; ++i) {
        const Entry entry(package, i);
        if (entry.kind() != PartKind::Firmware) {
            continue;
        }
        if (entry.form() == kFG3Group &&
            (entry.device() == device || entry.device() == kAnyDevice)) {
            offer.chosen = Part{entry, entry.firmware_text(), ".fg3"};
        } else if (entry.form() == kSingleFile && entry.device() == device) {
            offer.candidates.push_back({entry, entry.firmware_text(), ".zr60"});
        }
    }
    return offer;
}

/// The last part of that kind wins.
Offer dataset_for(ByteView package, PartKind kind) {
    Offer offer;
    for (int i = 0; i < package[kEntryCount]; ++i) {
        const Entry entry(package, i);
        if (entry.kind() != kind) {
            continue;
        }
        if (kind == PartKind::ZTPackage) {
            offer.chosen = Part{entry, entry.dataset_code() + "_" + entry.firmware_text(), ".zt1"};
        } else if (entry.device() == kAnyDevice) {
            offer.chosen = Part{entry, entry.dataset_code(), ".cr5"};
        }
    }
    return offer;
}

Offer offer_for(ByteView package, int device, PartKind kind) {
    if (device == kZTFormatDevice) {
        return dataset_for(package, PartKind::ZTPackage);
    }
    if ((device != kStandardDevice && device != kSDDevice) || kind == PartKind::ZTPackage) {
        return {};
    }
    return kind == PartKind::Firmware ? firmware_for(package, device) : dataset_for(package, kind);
}

QString caption_of(std::string name) {
    std::replace(name.begin(), name.end(), '\0', ' ');
    const auto at = [&](int first, int last) { return latin1::characters(name, first, last); };
    return from_latin1(fmt::format("{}({} {}.{} {} {} {})", InterfaceDescription(at(10, 12)),
                                   at(1, 4), at(5, 5), at(6, 7), at(8, 9), at(10, 12), at(13, 15)));
}

std::optional<Part> ask_for_one_of(const std::vector<Part>& candidates, Prompts& prompts) {
    QStringList captions;
    for (const Part& candidate : candidates) {
        captions.append(caption_of(candidate.name));
    }
    const std::optional<int> index = prompts.choose_candidate(captions);
    return index ? std::optional(candidates.at(*index)) : std::nullopt;
}

}  // namespace

bool CheckModel(ByteView package, std::string_view model) {
    return model == kModel && package.has_text(kModelText, kModel);
}

int DeviceCode(std::string_view model, int unit_code) {
    if (model != kModel) {
        return 0;
    }
    switch (unit_code) {
    case kSDUnitCode:
        return kSDDevice;
    case kZTFormatUnitCode:
        return kZTFormatDevice;
    default:
        return kStandardDevice;
    }
}

std::string InterfaceDescription(std::string_view code) {
    for (const auto& known : kInterfaces) {
        if (known.code == code) {
            return std::string(known.description);
        }
    }
    return "Unknow interface ";
}

QString ExtractComponent(ByteView package, int device_code, PartKind& kind,
                         const PrivateFolder& folder, Prompts& prompts) {
    const Offer offer = offer_for(package, device_code, kind);
    if (!offer.chosen && offer.candidates.empty()) {
        prompts.fail(GetString(Text::FileNotCompatible));
        return {};
    }
    const auto part =
        offer.candidates.empty() ? offer.chosen : ask_for_one_of(offer.candidates, prompts);
    if (!part) {
        return {};
    }
    const QString name = safe_file_name(from_latin1(part->name));
    QString path = folder.file((name.isEmpty() ? "part" : name) + from_latin1(part->extension));
    write_file_atomically(path, part->entry.content());
    kind = part->entry.kind();
    return path;
}

}  // namespace tessmark::ExtractFG5
