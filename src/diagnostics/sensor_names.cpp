/*
 * Translates a sensor's English name by trying three forms in turn: a whole name from a table, a
 * lens code followed by a kind, and a word followed by a number. In the last two forms only the
 * words are looked up, and the code or number is put into the translated text. The first match
 * wins, and a name that fits no form is returned as it came.
 */
#include "diagnostics/sensor_names.h"

#include <QRegularExpression>

#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

// Pairs an English wording with its text. The comparison is exact, so "IR Reflected" and
// "reflected IR" need an entry each.
struct NameText {
    const char* english;
    Text text;
};

/// What follows a lens code such as "X1 ".
constexpr NameText kLensKinds[] = {
    {"IR Reflected", Text::SensorIrReflected},     {"Red Reflected", Text::SensorRedReflected},
    {"UV Reflected", Text::SensorUvReflected},     {"IR Through", Text::SensorIrThrough},
    {"UV Through", Text::SensorUvThrough},         {"Red Through", Text::SensorRedThrough},
    {"reflected blue", Text::SensorReflectedBlue}, {"reflected IR", Text::SensorReflectedIr},
    {"reflected Red", Text::SensorReflectedRed},   {"Through blue", Text::SensorThroughBlue},
    {"Through IR", Text::SensorThroughIr},         {"Through Red", Text::SensorThroughRed},
};

// Capitals count here too: "Stacker Up" and "Stacker up" lead to different texts.
constexpr NameText kWholeNames[] = {
    {"Front left", Text::SensorFrontLeft},
    {"Front Right", Text::SensorFrontRight},
    {"Start", Text::SensorStart},
    {"Rear", Text::SensorRear},
    {"Rear One", Text::SensorRearOne},
    {"Rear Flap", Text::RearFlap},
    {"Rear Flag", Text::SensorRearFlag},
    {"Stacker Home", Text::SensorStackerHome},
    {"Stacker Current", Text::SensorStackerCurrent},
    {"Stacker Up", Text::SensorStackerUp},
    {"Stacker up", Text::SensorStackerUpLower},
    {"Front Sensor", Text::SensorFront},
    {"Start Sensor", Text::SensorStartPosition},
    {"Rear Sensor", Text::SensorRearPosition},
    {"BOD Sensor", Text::SensorBod},
    {"Strim Sensor", Text::SensorStrim},
};

/// What follows a numbered part such as "Lens 2 " or "Position 4".
constexpr NameText kNumberedParts[] = {
    {"Lens", Text::LensNamed},
    {"Position", Text::PositionNamed},
};

}  // namespace

QString shown_sensor_name(const QString& name) {
    for (const NameText& whole : kWholeNames) {
        if (name == QLatin1String(whole.english)) {
            return GetString(whole.text);
        }
    }
    // "X1 reflected blue" splits into "X1", which fills the placeholder, and "reflected blue",
    // which picks the text. A code with an unknown kind falls through to the steps below. Being
    // static, the expression is compiled once.
    static const QRegularExpression kCoded(R"(\A(X\d) (.+)\z)");
    if (const auto match = kCoded.match(name); match.hasMatch()) {
        for (const NameText& kind : kLensKinds) {
            if (match.captured(2) == QLatin1String(kind.english)) {
                return GetString(kind.text).arg(match.captured(1));
            }
        }
    }
    // "Lens 2 AT" splits into "Lens" and "2 AT", so letters after the number are kept. The second
    // part must begin with a digit.
    static const QRegularExpression kNumbered(R"(\A(\w+) (\d.*)\z)");
    if (const auto match = kNumbered.match(name); match.hasMatch()) {
        for (const NameText& part : kNumberedParts) {
            if (match.captured(1) == QLatin1String(part.english)) {
                return GetString(part.text).arg(match.captured(2));
            }
        }
    }
    return name;
}

}  // namespace tessmark::diagnostics
