#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "langlib/text.h"
#include "services/prompts.h"

namespace tessmark::test {

/// Records what the program says, and answers its questions from queues that the test fills.
/// A question without a queued answer is declined or cancelled.
class ScriptedPrompts : public Prompts {
public:
    Answer ask(const Message& message) override;
    std::optional<QString> ask_text(const TextRequest& request) override;
    std::optional<QString> choose_file_to_open(const FileRequest& request) override;
    std::optional<QString> choose_file_to_save(const FileRequest& request) override;
    std::optional<QString> choose_folder(const QString& SetDirPath) override;
    std::optional<int> choose_candidate(const QStringList& candidates) override;

    /// The texts of all messages so far.
    QStringList said() const;
    /// Whether a message so far contains the text.
    bool has_said(const QString& part) const;
    bool has_said(Text text) const;

    std::deque<Answer> answers;  ///< For messages with more than an OK button.
    std::deque<QString> typed_texts;
    std::deque<QString> paths;  ///< For the file and folder pickers.
    std::deque<int> choices;

    /// Runs while a box or dialog would be open, before its answer is taken.
    std::function<void()> while_open = [] {};

    std::vector<Message> messages;
    std::vector<TextRequest> text_requests;
    std::vector<FileRequest> file_requests;
    QStringList last_candidates;
};

}  // namespace tessmark::test
