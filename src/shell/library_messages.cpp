/*
 * Receives the message boxes of libraries without windows through a hook and shows them as
 * prompts, with known wordings translated. The hook holds this object and the prompts by
 * reference, so the prompts must outlive the object, whose destructor removes the hook.
 */
#include "shell/library_messages.h"

#include <string_view>
#include <utility>

#include <QThread>

#include "platform/message_box.h"
#include "services/numbers.h"
#include "services/port_reason.h"
#include "services/texts.h"

namespace tessmark {
namespace {

/// The link library speaks English only; its fixed wordings are shown in the chosen language.
/// Anything else it says (names of ports and calls) is shown as it comes.
constexpr std::pair<std::string_view, Text> kLibraryTexts[] = {
    {"Unable To open this port", Text::LinkCannotOpenPort},
    {"Failed setting comms parameters", Text::LinkCommsRefused},
    {"Failed setting commsPD parameters", Text::LinkFastCommsRefused},
    {"Failed setting DTR parameters", Text::LinkDtrRefused},
    {"Error setting new comms params", Text::LinkCommStateRefused},
    {"Failed on get mem", Text::LinkMemoryUnread},
    {"Failed on get flash type", Text::LinkFlashTypeUnread},
    {"Failed on prog firm cmd", Text::LinkProgramRefused},
    {"Set Comms", Text::LinkCommsCaption},
};

// The whole text must match, including capitals; anything else is passed on as Latin-1. Captions
// go through the same table as messages.
QString shown(const std::string& text) {
    for (const auto& [wording, number] : kLibraryTexts) {
        if (text == wording) {
            return GetString(number);
        }
    }
    return from_latin1(text);
}

}  // namespace

LibraryMessages::LibraryMessages(Prompts& prompts) {
    set_message_box_hook([this, &prompts](const MessageBox& box) {
        const auto show = [&] {
            prompts.ask({with_port_reason(shown(box.text), box.reason),
                         box.icon == MessageBox::Icon::Warning ? Icon::Exclamation : Icon::None,
                         Buttons::Ok, shown(box.caption)});
        };
        // Widgets belong to one thread, but a library may call from another. A call from a foreign
        // thread blocks until the box is answered, which also keeps the captured references valid.
        // On the object's own thread a blocking call would wait for itself, so it runs directly.
        const bool here = QThread::currentThread() == thread();
        QMetaObject::invokeMethod(this, show,
                                  here ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
    });
}

LibraryMessages::~LibraryMessages() {
    set_message_box_hook({});
}

}  // namespace tessmark
