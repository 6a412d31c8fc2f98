#include "options/note_validator/option_image.h"

#include "base/download_header.h"
#include "base/unit_types.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::zr {

QString option_program_name(const QString& ModelName, std::uint8_t unit_code) {
    return "option" + ModelName + (unit_code == unit_type::kSd ? "_SYNC_DEMOD_SENSORS" : "") +
           ".cpt";
}

bool is_option_program(ByteView file) {
    if (!file.has_text(0, kDownloadMagic) || !file.holds(0, NewerHeader::kSize)) {
        return false;
    }
    const NewerHeader header(file);
    // Nothing is sent behind a program that runs alone.
    return header.content() != NewerHeader::kRamProgram && header.data_offset() == file.length() &&
           header.ram_code_is_sound();
}

Bytes read_option_program(const QString& path) {
    Bytes file = read_file(path);
    if (!is_option_program(file)) {
        throw RuntimeError(ErrorNumber::TypeMismatch, path.toStdString());
    }
    return file;
}

Bytes option_image(ByteView program, const Record& built, const ValidatorOptions& options,
                   Destination destination) {
    const Bytes faces =
        ChannelAreaImage(encode_faces(Family::Newer, options.ChannelAreaRead, options.FaceTable));
    Bytes image = program.to_bytes();
    image.resize(program.size() + kOptionAreaSize);
    ByteEditor bytes(image);
    if (destination == Destination::Device) {
        bytes.set_be32(NewerHeader::kDataLength, kOptionAreaSize);
    }
    bytes.set_bytes(program.length(), built);
    bytes.set_bytes(bytes.length() - std::ssize(faces), faces);
    return image;
}

void SaveDownloadZR5Options(Environment& environment, const Record& built,
                            const ValidatorOptions& options) {
    const auto path = environment.prompts().choose_file_to_save({
        .title = GetString(Text::SaveCustomCurrencyFile),
        .filter = GetString(Text::Zr34CurrencyFiles) + " (*.zro *.ZRO)",
        .start = Global::FolderOfPath(environment.CurrPath),
        .default_suffix = "zro",
    });
    if (!path) {
        return;
    }
    Bytes file;
    for (const std::uint8_t unit_code : {std::uint8_t{0}, unit_type::kSd}) {
        const Bytes program = read_option_program(
            environment.program_file(option_program_name(options.firmware.ModelName, unit_code)));
        append(file, option_image(program, built, options, Destination::File));
    }
    write_file_atomically(*path, file);
}

}  // namespace tessmark::zr
