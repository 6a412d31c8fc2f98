#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "services/product.h"

namespace tessmark {

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;  ///< Always shown as plain text.
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title = kProductName;
};

struct TextRequest {
    QString prompt;
    QString initial;
    bool masked = false;
    QString title = kProductName;
};

struct FileRequest {
    QString title;
    QString filter;  ///< In Qt's form: "Datasets (*.cr3 *.cr5);;All files (*)".
    QString start;   ///< A folder, or a file to preselect.
    QString default_suffix;
};

/// How code without widgets speaks to the user. Every call blocks until it is answered, and lets
/// window events run meanwhile. An empty result means that the user cancelled.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer ask(const Message& message) = 0;
    virtual std::optional<QString> ask_text(const TextRequest& request) = 0;
    virtual std::optional<QString> choose_file_to_open(const FileRequest& request) = 0;
    /// Has the user confirm before it returns a file that exists.
    virtual std::optional<QString> choose_file_to_save(const FileRequest& request) = 0;
    /// The folder picker, starting in the folder that holds the file `SetDirPath`.
    virtual std::optional<QString> choose_folder(const QString& SetDirPath) = 0;
    /// The file-choice picker. The result is an index into `candidates`.
    virtual std::optional<int> choose_candidate(const QStringList& candidates) = 0;

    void tell(const QString& text) { ask({text}); }
    void inform(const QString& text) { ask({text, Icon::Information}); }
    void warn(const QString& text) { ask({text, Icon::Exclamation}); }
    void fail(const QString& text) { ask({text, Icon::Critical}); }
    /// Offers Cancel too, which counts as No.
    bool answers_yes(const QString& question) {
        return ask({question, Icon::Question, Buttons::YesNoCancel}) == Answer::Yes;
    }
    bool confirm(const QString& text, Icon icon = Icon::Question) {
        return ask({text, icon, Buttons::YesNo}) == Answer::Yes;
    }
};

}  // namespace tessmark
