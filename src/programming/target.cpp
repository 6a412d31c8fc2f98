#include "programming/target.h"

#include "base/download_header.h"
#include "base/unit_types.h"
#include "gxphost/gxp_commands.h"
#include "gxphost/older_memory.h"
#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

using enum older_memory::Head;

struct TableDevice {
    const char* prefix;
    std::optional<int> unit_code;  ///< Empty for any.
};

constexpr std::array<TableDevice, 5> kTableDevices{{
    {"ZR0", std::nullopt},
    {"ZT0", std::nullopt},
    {"ZR5", unit_type::kTableZR5},
    {"ZR6", unit_type::kTableZR5},
    {"ZR6", unit_type::kTableZR60},
}};

constexpr std::array<std::pair<std::string_view, older_memory::Head>, 3> kDetectors{
    {{"OPTICAL", kOpticalHead}, {"MAG", kMagHead}, {"MULTI", kMultiHead}}};

const QString kSdSuffix = QStringLiteral("SD");

/// Empty for a text that names no model.
QString model_named_by(const QString& firmware_text) {
    const QString model = model_of_firmware_text(firmware_text);
    if (model == kNoValidator) {
        return {};
    }
    return firmware_text.startsWith("ZR61") ? "ZR61" : model;
}

bool is_older_model(const QString& model) {
    return model == "ZR3" || model == "ZR4";
}

bool is_head(int code) {
    return std::any_of(kDetectors.begin(), kDetectors.end(),
                       [code](const auto& detector) { return detector.second == code; });
}

QString without_padding(const std::string& text) {
    return from_latin1(text).remove(QChar::Null).trimmed();
}

}  // namespace

QString Target::name() const {
    if (family == Family::Older && unit_code != 0) {
        const QString head = unit_code == kMultiHead ? "MULTI"
                             : unit_code == kMagHead ? GetString(Text::HeadTypeMagHead)
                                                     : GetString(Text::HeadTypeOptical);
        return model + " (" + head + ')';
    }
    if (family == Family::Table && unit_code > unit_type::kZR800) {
        return QString("%1 (%2 %3)").arg(model, GetString(Text::TargetUnitType)).arg(unit_code);
    }
    return family == Family::Older && model.isEmpty() ? "ZR3/4" : model;
}

bool has_configuration_table(const QString& firmware_text, int unit_code) {
    return std::any_of(kTableDevices.begin(), kTableDevices.end(), [&](const TableDevice& device) {
        return firmware_text.startsWith(device.prefix) &&
               device.unit_code.value_or(unit_code) == unit_code;
    });
}

Target target_of_validator(const QString& firmware_text, int unit_code) {
    const QString model = model_named_by(firmware_text);
    if (has_configuration_table(firmware_text, unit_code)) {
        return {Family::Table, model, unit_code};
    }
    if (is_older_model(model)) {
        return {Family::Older, model, is_head(unit_code) ? unit_code : 0};
    }
    if (model == "ZR5" || model == "ZR60") {
        return {Family::Newer, unit_code == unit_type::kSd ? model + kSdSuffix : model};
    }
    return {};
}

Target target_of_file(const PRVDownloadFile& file) {
    const ByteView bytes = file.FileToDownload();
    QString model = from_latin1(file.validator());
    if (header_layout(bytes) == HeaderLayout::Older) {
        if (file.Dataset() != nullptr) {
            return {Family::Older, model, head_of_detector(file.Dataset()->BDType())};
        }
        model = model_named_by(firmware_text_of(file));
        return {Family::Older, is_older_model(model) ? model : QString()};
    }
    if (file.FileType() == DownloadKind::DatasetAndFirmware) {
        // The type code alone is not enough: a ZR5 with a table and a ZR61 share theirs.
        return {Family::Table, model_named_by(firmware_text_of(file)),
                NewerHeader(bytes).type_code()};
    }
    // Firmware calls "ZR60s" what the validator calls "ZR60SD".
    return {Family::Newer, model.endsWith('s') ? model.chopped(1) + kSdSuffix : model};
}

bool fits(const PRVDownloadFile& file, const Target& validator) {
    if (validator.family == Family::Unknown) {
        return true;
    }
    const Target wanted = target_of_file(file);
    if (wanted.family != validator.family) {
        return false;
    }
    if (wanted.family == Family::Newer && file.FileType() == DownloadKind::Dataset) {
        int any_unit = 0;
        return file.IsValidatorSupported(to_latin1(validator.model), any_unit);
    }
    const bool units_agree = wanted.unit_code == 0 || validator.unit_code == 0 ||
                             wanted.unit_code == validator.unit_code;
    return units_agree && (wanted.model.isEmpty() || wanted.model == validator.model);
}

bool lacks_encryption(const PRVDownloadFile& file, const Target& validator) {
    return file.FileType() == DownloadKind::Dataset && !fits(file, validator) &&
           target_of_file(file).model + kSdSuffix == validator.model;
}

QString firmware_text_of(const PRVDownloadFile& file) {
    return file.Firmware() != nullptr ? without_padding(file.Firmware()->Version()) : QString();
}

QString dataset_code_of(const PRVDownloadFile& file) {
    const DownloadDS* dataset = file.Dataset();
    const bool hidden =
        dataset == nullptr || (file.FileType() == DownloadKind::Dataset && dataset->Encrypted());
    return hidden ? QString() : without_padding(dataset->DatasetCode());
}

int head_of_detector(std::string_view detector) {
    for (const auto& [name, head] : kDetectors) {
        if (name == detector) {
            return head;
        }
    }
    return 0;
}

}  // namespace tessmark::programming
