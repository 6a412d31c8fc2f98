#include "simulator/abilities/bezel.h"

namespace tessmark::sim {
namespace {

constexpr std::uint8_t kDiagnostics = 0x13;
constexpr std::uint8_t kLeaveDiagnostics = 0x06;
constexpr std::uint8_t kColour = 0x44;
constexpr std::uint8_t kStore = 0x32;
constexpr std::uint8_t kFlashing = 0x80;
constexpr std::size_t kLevels = 3;

std::string levels_text(const Bytes& levels) {
    std::string text;
    for (const std::uint8_t level : levels) {
        text += ' ' + std::to_string(level);
    }
    return text;
}

}  // namespace

std::optional<Reply> Bezel::handle(const Request& request) {
    if (request.is({code::kExpansion, code::kEngineering, kDiagnostics, kLeaveDiagnostics})) {
        return Reply::ok();
    }
    if (!request.begins({code::kExpansion, code::kEngineering, kDiagnostics, kColour})) {
        return std::nullopt;
    }
    const ByteSpan values = cut(request.parameters(), 2);
    switch (get_be(request.parameters(), {1})) {
    case code::kRead:
        return Reply::ok(joined({Bytes{mode_}, stored_}));
    case code::kWrite:
        shown_ = copy_of(cut(values, 0, kLevels));
        return Reply::ok();
    case kStore:
        mode_ = get_be(values, {kLevels});
        shown_ = stored_ = copy_of(cut(values, 0, kLevels));
        return Reply::ok();
    default:
        return Reply::refuse(code::kOutOfRange);
    }
}

std::optional<std::string> Bezel::obey(Words& words) {
    if (!words.take("bezel")) {
        return std::nullopt;
    }
    return "shown" + levels_text(shown_) + ", stored" + levels_text(stored_) +
           (mode_ == kFlashing ? ", flashing" : ", steady");
}

std::string Bezel::help() const {
    return "bezel                     the colour that the bezel shows, and the one it has stored\n";
}

}  // namespace tessmark::sim
