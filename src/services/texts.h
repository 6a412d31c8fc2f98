#pragma once

#include <initializer_list>
#include <memory>

#include <QLocale>
#include <QObject>
#include <QStringList>

#include "langlib/text.h"

namespace tessmark {

class LanguageLibrary;

/// The chosen language. Like a Qt translator it belongs to the application: GetString answers from
/// it for as long as it lives.
class LanguageObject : public QObject {
public:
    /// Throws RuntimeError when the library of `code` cannot be loaded from `program_folder`.
    LanguageObject(const QString& program_folder, const QString& code);
    ~LanguageObject() override;

    /// Whether `code` is made of letters only and has its library in `program_folder`.
    static bool is_available(const QString& program_folder, const QString& code);
    /// The two-letter codes for which that holds, sorted.
    static QStringList available_codes(const QString& program_folder);
    static QString library_file(const QString& program_folder, const QString& code);

    const LanguageLibrary& library() const { return *library_; }
    const QString& code() const { return code_; }

private:
    std::unique_ptr<LanguageLibrary> library_;
    QString code_;
};

namespace Global {

/// The text in the chosen language, without trailing blanks. Never fails: a text that cannot be
/// had comes back as an error mark with its number.
QString GetString(Text text);

/// The text as each language library in `program_folder` words it, without trailing blanks. For a
/// stored choice that was saved in the language of its day. A library that fails to load is left
/// out.
QStringList GetStringInEveryLanguage(const QString& program_folder, Text text);

/// The English name of a two-letter language code; empty for an unknown one.
/// Throws RuntimeError when the list of languages is not in `program_folder`.
QString GetLangName(const QString& program_folder, const QString& code);

}  // namespace Global

using Global::GetString;

/// The locale that dates and times are shown in: the user's own where it speaks the chosen
/// language, else that of the language, so that no month name of another language appears.
QLocale ShownLocale();

/// The texts in the chosen language, in their order: the headings of a list, say.
QStringList GetStrings(std::initializer_list<Text> texts);

/// A text followed by a number: "Channel 3".
QString numbered(Text text, std::int64_t number);

}  // namespace tessmark
