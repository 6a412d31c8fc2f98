#pragma once

#include "options/note_validator/record_build.h"
#include "services/environment.h"

/// A newer validator takes its options as the data of a download, behind one of the maker's option
/// programs.
namespace tessmark::zr {

inline constexpr int kOptionAreaSize = 0x3000;

/// The file beside the program for a model and a unit code.
QString option_program_name(const QString& ModelName, std::uint8_t unit_code);

/// Whether the file is exactly a header and the code that it announces, with the right check byte.
bool is_option_program(ByteView file);
/// Throws RuntimeError for a file that cannot be read or is no option program.
Bytes read_option_program(const QString& path);

/// The program, then the record, and the faces downwards from the end. Only an image for a device
/// announces the options in its header.
Bytes option_image(ByteView program, const Record& built, const ValidatorOptions& options,
                   Destination destination);

/// Asks for a file, and saves the images for the plain and the SD variant of the model in it.
void SaveDownloadZR5Options(Environment& environment, const Record& built,
                            const ValidatorOptions& options);

}  // namespace tessmark::zr
