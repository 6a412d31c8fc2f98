#include "simulator/abilities/newer_options.h"

#include <fmt/format.h>

#include "simulator/layouts.h"
#include "simulator/samples/samples.h"

namespace tessmark::sim {
namespace {

using namespace layout;

constexpr std::uint8_t kFlagByte = 0x58;
constexpr std::string_view kFirstVersionWithFlags = "319";
constexpr std::size_t kImageSize = 0x3000;
constexpr std::size_t kFacesPerBlock = 4;

std::string program_name(const Hardware& hardware) {
    return fmt::format("option{}{}.cpt", hardware.name,
                       hardware.unit_code == kSyncSensorUnit ? "_SYNC_DEMOD_SENSORS" : "");
}

}  // namespace

Files NewerOptions::programs() {
    Files files;
    for (const Model model : {Model::ZR5, Model::ZR60}) {
        for (const Hardware& hardware : {Hardware(model), Hardware(model, kSyncSensorUnit)}) {
            const std::string name = program_name(hardware);
            files[name] = samples::program(hardware, header::kDataset, name);
        }
    }
    return files;
}

std::optional<Reply> NewerOptions::handle(const Request& request) {
    if (request.is_function(kFlagByte) && state().version_digits() >= kFirstVersionWithFlags) {
        return flag_byte(request.parameters());
    }
    return std::nullopt;
}

Reply NewerOptions::flag_byte(ByteSpan parameters) {
    const std::uint32_t operation = get_be(parameters, {0});
    if (operation == code::kRead) {
        return Reply::ok(Bytes{flags});
    }
    if (operation != code::kWrite) {
        return Reply::refuse(code::kOutOfRange);
    }
    flags = get_be(parameters, {1});
    return Reply::ok();
}

void NewerOptions::on_download(const Download& download) {
    const ByteSpan code = cut(download.image, kHeaderSize);
    const ByteSpan image = cut(code, get_be(download.image, header::kRamLength));
    if (!begins_with(code, ascii(program_name(state().hardware))) || image.size() != kImageSize) {
        return;
    }
    const std::size_t blocks =
        (get_be(image, parameters::kFaceCount) + kFacesPerBlock - 1) / kFacesPerBlock;
    const ByteSpan faces = image.last(blocks * kFacesPerBlock * face::kSize);
    state().memory.write(newer_memory::kParameters, cut(image, 0, parameters::kSize));
    state().memory.write(newer_memory::kParameters - faces.size(), faces);
    ++images_applied;
}

std::optional<std::string> NewerOptions::obey(Words& words) {
    if (!words.take("options")) {
        return std::nullopt;
    }
    return fmt::format("flags {:02X}, {} option images applied\n", flags, images_applied);
}

std::string NewerOptions::help() const {
    return "options                   the flag byte, and how many option images were applied\n";
}

}  // namespace tessmark::sim
