#pragma once

#include <QString>

#include "formats/download_file.h"

namespace tessmark::programming {

enum class Family {
    Unknown,
    Older,  ///< ZR3 and ZR4.
    Newer,  ///< ZR5 and ZR60.
    Table,  ///< Validators with a configuration table.
};

/// Hardware, as a validator reports it or as a file asks for it.
struct Target {
    Family family = Family::Unknown;
    /// "ZR4", "ZR60SD", "ZT60" and so on. Empty where a file does not name its model.
    QString model;
    /// The older_memory::Head of an older validator, or the unit type of one with a configuration
    /// table. 0 where it is not known or does not matter.
    int unit_code = 0;

    /// The model with what tells its variants apart, for the user.
    QString name() const;
};

/// Whether the validator keeps its settings in a configuration table. `unit_code` is 0 for one
/// that reports none.
bool has_configuration_table(const QString& firmware_text, int unit_code);

/// The validator that runs this firmware and reports this unit code or head.
Target target_of_validator(const QString& firmware_text, int unit_code);
/// `file` must have been opened.
Target target_of_file(const PRVDownloadFile& file);

/// Whether the file may be sent to the validator. One of unknown family takes any file, and has
/// only its own check of the header to protect it.
bool fits(const PRVDownloadFile& file, const Target& validator);

/// Whether the file is a dataset that would fit this SD unit if only it were encrypted.
bool lacks_encryption(const PRVDownloadFile& file, const Target& validator);

/// The firmware text that a validator reports once it has taken the file; empty for a dataset.
QString firmware_text_of(const PRVDownloadFile& file);
/// The same for the dataset code; empty also where the dataset is encrypted.
QString dataset_code_of(const PRVDownloadFile& file);

/// The Head that an older dataset's detector needs; 0 for one that works with any.
int head_of_detector(std::string_view detector);

}  // namespace tessmark::programming
