#pragma once

#include "services/prompts.h"

namespace tessmark {

/// Asks the user through real dialogs, above whichever window is in front.
class WidgetPrompts : public Prompts {
public:
    Answer ask(const Message& message) override;
    std::optional<QString> ask_text(const TextRequest& request) override;
    std::optional<QString> choose_file_to_open(const FileRequest& request) override;
    std::optional<QString> choose_file_to_save(const FileRequest& request) override;
    std::optional<QString> choose_folder(const QString& SetDirPath) override;
    std::optional<int> choose_candidate(const QStringList& candidates) override;
};

}  // namespace tessmark
