#include "support/languages.h"

#include <algorithm>

#include <QRegularExpression>

namespace tessmark::test {
namespace {

/// What may stay in Latin letters on a Russian screen: names of models, products, protocols,
/// buses, commands, units and files, which no language translates.
const QStringList kNames{
    "ccTalk",
    "cctalk",
    "cct",
    "CCNet",
    "eGXP",
    "Quenby",
    "Ledgerbox",
    "Tessmark",
    "Parvane",
    "Ltd",
    "EEPROM",
    "SYNC",
    "dialout",
    "root",
    "Linux",
    // Keys, as the keyboard names them.
    "Ctrl",
    "Tab",
    "zt",
    "czt",
    "Rx",
    "Tx",
    // The faces of a note, as a dataset names them: "EUR5 FRONT".
    "FRONT",
    "BACK",
};
/// Names of more than one word, and the caption that is English in every language.
const QStringList kPhrases{
    "Gallix Serial Protocol",
    "Multi-Drop Bus",
    "PRV Diagnostic Tool",
    "Get Data",
};
/// A protocol trace keeps its format: " CMD> SETUP REQUEST".
bool is_trace(const QString& text) {
    static const QRegularExpression trace(R"(^\s*(CMD>|RPLY<))");
    return trace.match(text).hasMatch();
}

}  // namespace

QStringList english_words(QString text) {
    if (is_trace(text)) {
        return {};
    }
    text.remove('&');
    for (const QString& phrase : kPhrases) {
        text.remove(phrase);
    }
    static const QRegularExpression paths(R"(\S*[/\\]\S*|[\w*-]+\.[A-Za-z0-9]{1,4}\b)");
    static const QRegularExpression words(R"([A-Za-z0-9_]+)");
    text.remove(paths);
    QStringList english;
    for (const auto& match : words.globalMatch(text)) {
        const QString word = match.captured();
        const bool is_code = word.contains(QRegularExpression("[0-9_]")) || word.size() < 2 ||
                             (word.size() <= 3 && word.toUpper() == word);
        if (!is_code && !kNames.contains(word)) {
            english << word;
        }
    }
    return english;
}

bool is_latin_throughout(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar character) {
        return character.isLetter() && character.script() != QChar::Script_Latin;
    });
}

}  // namespace tessmark::test
