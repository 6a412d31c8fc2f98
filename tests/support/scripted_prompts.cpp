/*
 * Stands in for the program's dialogs: a request is noted, `while_open` runs, and the answer comes
 * off the front of a queue. The folder picker only takes its path, from the same queue as the file
 * pickers, so the test must queue paths in the order the program asks.
 */
#include "support/scripted_prompts.h"

#include "services/texts.h"

namespace tessmark::test {
namespace {

template <class T>
std::optional<T> take(std::deque<T>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    const T front = queue.front();
    queue.pop_front();
    return front;
}

}  // namespace

Answer ScriptedPrompts::ask(const Message& message) {
    messages.push_back(message);
    // Runs after the message is stored and before the answer is taken, so it can read the message
    // and still queue the answer.
    while_open();
    // A plain OK message uses up no queued answer.
    if (message.buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    return take(answers).value_or(message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

std::optional<QString> ScriptedPrompts::ask_text(const TextRequest& request) {
    text_requests.push_back(request);
    while_open();
    return take(typed_texts);
}

std::optional<QString> ScriptedPrompts::choose_file_to_open(const FileRequest& request) {
    file_requests.push_back(request);
    while_open();
    return take(paths);
}

std::optional<QString> ScriptedPrompts::choose_file_to_save(const FileRequest& request) {
    return choose_file_to_open(request);
}

std::optional<QString> ScriptedPrompts::choose_folder(const QString& /*SetDirPath*/) {
    return take(paths);
}

std::optional<int> ScriptedPrompts::choose_candidate(const QStringList& candidates) {
    last_candidates = candidates;
    while_open();
    return take(choices);
}

QStringList ScriptedPrompts::said() const {
    QStringList texts;
    for (const Message& message : messages) {
        texts << message.text;
    }
    return texts;
}

bool ScriptedPrompts::has_said(const QString& part) const {
    return !said().filter(part).isEmpty();
}

bool ScriptedPrompts::has_said(Text text) const {
    return has_said(GetString(text));
}

}  // namespace tessmark::test
