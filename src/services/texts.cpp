/*
 * Finds the program's wordings in language libraries, one library for each language. A
 * LanguageObject loads a library and becomes a named child of the application object, where
 * GetString looks it up again on each call. So no pointer to it is kept here, and once it is
 * destroyed GetString answers with error marks. The functions that take a program folder work
 * without a chosen language and read that folder directly.
 */
#include "services/texts.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>

#include "base/runtime_error.h"
#include "langlib/client/language_library.h"
#include "services/files.h"

namespace tessmark {
namespace {

const QString kObjectName = QStringLiteral("LanguageObject");

const LanguageObject* chosen_language() {
    const QCoreApplication* application = QCoreApplication::instance();
    // findChild needs Q_OBJECT in the type that it looks for, and LanguageObject has none. So the
    // child is found as a plain QObject by its name, and the cast gives null if it is of another
    // type.
    return application == nullptr
               ? nullptr
               : dynamic_cast<const LanguageObject*>(
                     application->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly));
}

/// Two or three letters. The code becomes part of a path and of a web address.
bool is_plain_code(const QString& code) {
    // isLetter alone would also accept letters such as "é", hence the ASCII bound. A code with a
    // dot or a slash fails, so it cannot change the folder of the path.
    return code.size() >= 2 && code.size() <= 3 &&
           std::all_of(code.begin(), code.end(),
                       [](QChar letter) { return letter.unicode() < 0x80 && letter.isLetter(); });
}

// "Open" with two blanks behind it has its last other character at 3, so 4 characters stay. For a
// text of blanks only, the search gives npos, and npos + 1 wraps to 0, which leaves an empty text.
QString without_trailing_blanks(const std::u16string& stored) {
    return QString::fromStdU16String(stored.substr(0, stored.find_last_not_of(u' ') + 1));
}

}  // namespace

LanguageObject::LanguageObject(const QString& program_folder, const QString& code) {
    if (!is_plain_code(code)) {
        throw RuntimeError(ErrorNumber::CannotCreateObject);
    }
    library_ = std::make_unique<LanguageLibrary>(program_folder.toStdString(), code.toStdString());
    code_ = code;
    setObjectName(kObjectName);
    // Comes last, so that a library that fails to load throws before chosen_language can find this
    // object. findChild returns the first match, so an older LanguageObject goes on answering
    // until it is destroyed.
    setParent(QCoreApplication::instance());
}

LanguageObject::~LanguageObject() = default;

bool LanguageObject::is_available(const QString& program_folder, const QString& code) {
    return is_plain_code(code) && Global::FileExists(library_file(program_folder, code));
}

QStringList LanguageObject::available_codes(const QString& program_folder) {
    QStringList codes;
    for (const QFileInfo& file : QDir(program_folder).entryInfoList({"*_??.*"}, QDir::Files)) {
        // baseName ends at the first dot, so "names_de.so.1" gives "names_de" and then "de". The
        // pattern also lets through files that are no language library, which is_available then
        // drops.
        const QString code = file.baseName().right(2);
        if (!codes.contains(code) && is_available(program_folder, code)) {
            codes << code;
        }
    }
    codes.sort();
    return codes;
}

QString LanguageObject::library_file(const QString& program_folder, const QString& code) {
    return QString::fromStdString(
        LanguageLibrary::file(program_folder.toStdString(), code.toStdString()).string());
}

QString Global::GetString(Text text) {
    const auto number = static_cast<std::int32_t>(text);
    const LanguageObject* language = chosen_language();
    if (language == nullptr) {
        return "Error : NLDnro: " + QString::number(number);
    }
    const auto stored = language->library().GetResourceString(number);
    if (!stored) {
        return "Error : NLD: " + QString::number(number);
    }
    return without_trailing_blanks(*stored);
}

QStringList Global::GetStringInEveryLanguage(const QString& program_folder, Text text) {
    QStringList wordings;
    for (const QString& code : LanguageObject::available_codes(program_folder)) {
        try {
            // Loaded for this one text and released at the end of the round. available_codes has
            // only checked that the file exists, so loading can still throw.
            const LanguageLibrary library(program_folder.toStdString(), code.toStdString());
            if (const auto stored = library.GetResourceString(static_cast<std::int32_t>(text))) {
                wordings << without_trailing_blanks(*stored);
            }
        } catch (const RuntimeError&) {
        }
    }
    return wordings;
}

QLocale ShownLocale() {
    const LanguageObject* language = chosen_language();
    const QLocale own;
    if (language == nullptr) {
        return own;
    }
    const QLocale chosen(language->code());
    // With the code "de", a user whose locale is Austrian German keeps it, with its own formats.
    // With "fr" the same user gets the general French locale.
    return own.language() == chosen.language() ? own : chosen;
}

QStringList GetStrings(std::initializer_list<Text> texts) {
    QStringList result;
    for (const Text text : texts) {
        result << GetString(text);
    }
    return result;
}

QString numbered(Text text, std::int64_t number) {
    return GetString(text) + ' ' + QString::number(number);
}

QString Global::GetLangName(const QString& program_folder, const QString& code) {
    constexpr int kTwoLetterCode = 2;
    constexpr int kEnglishNames = 3;
    const QString list = Utf8ToText(read_file(program_folder + "/ISO-639-2_utf-8.txt"));
    for (const QString& line : list.split('\n')) {
        const QStringList fields = line.split('|');
        // Languages without a two-letter code have this field empty, so an empty code would match
        // the first of them if it were not ruled out.
        if (fields.size() > kEnglishNames && !code.isEmpty() && fields[kTwoLetterCode] == code) {
            return fields[kEnglishNames].section(';', 0, 0);
        }
    }
    return {};
}

}  // namespace tessmark
