/*
 * Turns the argument list into a CommandLine. A table ties the spellings of each switch to a
 * function that writes its part of the result, and the parser applies them from left to right, so
 * a repeated switch can replace an earlier value. What follows the last recognised switch is
 * searched for the file name; stray words before that are ignored.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <optional>

#include "services/numbers.h"

namespace tessmark {
namespace {

constexpr int kPortLimit = 30;
constexpr QChar kQuote = u'"';

using Value = std::optional<QString>;

// An unknown code becomes English yet still counts as the user's choice: "-l fr" gives "en",
// chosen. A bare "-l" gives "en", not chosen, and the |= keeps a choice made by an earlier switch.
void set_known_language(CommandLine& result, const Value& value) {
    const QString code = value.value_or("").toLower();
    const bool known = QStringList{"en", "de", "es", "pt", "ru"}.contains(code);
    result.LanguageCode = known ? code : "en";
    result.language_chosen_by_user |= value.has_value();
}

// Takes the code as written, without a list or lower-casing, and counts as a choice even when no
// value follows.
void set_any_language(CommandLine& result, const Value& value) {
    result.LanguageCode = value.value_or("en");
    result.language_chosen_by_user = true;
}

void set_port(CommandLine& result, const Value& value) {
    if (!value) {
        return;
    }
    result.PortFromCommandLine = !value->isEmpty();
    // Empty text clears the flag and is not converted, because to_number() throws for text that is
    // no number. The highest port stored is 29; from 30 up ComPort keeps its value.
    if (result.PortFromCommandLine && to_number(*value) < kPortLimit) {
        result.ComPort = round_to<std::int16_t>(to_number(*value));
    }
}

void set_title(CommandLine& result, const Value& value) {
    if (!value) {
        return;
    }
    result.TitleFromCommandLine = !value->isEmpty();
    if (result.TitleFromCommandLine) {
        result.CaptionSuffix = "  " + *value;
    }
}

struct Switch {
    QStringList spellings;
    bool takes_value;
    void (*apply)(CommandLine&, const Value&);
};

const std::vector<Switch> kSwitches{
    {{"-d", "/d", "-debug", "/debug", "--debug"},
     false,
     [](CommandLine& result, const Value&) { result.debug = true; }},
    {{"-l", "/l", "-lang", "/lang", "--language"}, true, set_known_language},
    {{"-lc", "/lc"}, true, set_any_language},
    {{"-c", "/c", "-com", "/com"}, true, set_port},
    {{"-t", "/t", "-title", "/title"}, true, set_title},
};

/// The arguments that make up the file's name: a run in double quotes, or the only one.
QStringList name_arguments(const QStringList& rest) {
    // The arguments arrive split at spaces, so a quoted name may be several words. The first word
    // ending in a quote closes the run, and words after it are dropped.
    const auto last = std::find_if(rest.begin(), rest.end(),
                                   [](const QString& word) { return word.endsWith(kQuote); });
    if (last == rest.end()) {
        return rest.size() == 1 ? rest : QStringList();
    }
    const auto first = std::find_if(rest.begin(), last + 1,
                                    [](const QString& word) { return word.startsWith(kQuote); });
    // When no word up to the closing one opens a quote, first is last + 1 and the run starts at
    // the first word.
    QStringList words(first > last ? rest.begin() : first, last + 1);
    // The closing quote goes first because one word may carry both. A lone quote is then already
    // empty, and the next test leaves it alone.
    words.last().chop(1);
    if (words.first().startsWith(kQuote)) {
        words.first().remove(0, 1);
    }
    return words;
}

}  // namespace

CommandLine parse_command_line(const QStringList& arguments) {
    CommandLine result;
    qsizetype after_switches = 0;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const auto found = std::find_if(kSwitches.begin(), kSwitches.end(), [&](const Switch& s) {
            return s.spellings.contains(arguments[index], Qt::CaseInsensitive);
        });
        if (found != kSwitches.end()) {
            const bool has_value = found->takes_value && index + 1 < arguments.size();
            // Stepping over the value keeps it from being read as a switch itself. A switch at the
            // very end gets no value.
            found->apply(result, has_value ? Value(arguments[++index]) : std::nullopt);
            after_switches = index + 1;
        }
    }
    const QStringList words = name_arguments(arguments.mid(after_switches));
    if (!words.isEmpty()) {
        result.file = words.join(' ');
        // "a.b.cr3" gives "cr3"; a name without a dot gives the whole name.
        result.extension = words.last().section('.', -1);
    }
    return result;
}

}  // namespace tessmark
