#include "shell/library_messages.h"

#include <QThread>

#include "platform/message_box.h"
#include "services/numbers.h"
#include "services/port_reason.h"

namespace tessmark {

LibraryMessages::LibraryMessages(Prompts& prompts) {
    set_message_box_hook([this, &prompts](const MessageBox& box) {
        const auto show = [&] {
            prompts.ask({with_port_reason(from_latin1(box.text), box.reason),
                         box.icon == MessageBox::Icon::Warning ? Icon::Exclamation : Icon::None,
                         Buttons::Ok, from_latin1(box.caption)});
        };
        const bool here = QThread::currentThread() == thread();
        QMetaObject::invokeMethod(this, show,
                                  here ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
    });
}

LibraryMessages::~LibraryMessages() {
    set_message_box_hook({});
}

}  // namespace tessmark
