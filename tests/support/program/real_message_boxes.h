#pragma once

#include <QApplication>
#include <QMessageBox>

#include "support/scripted_prompts.h"
#include "support/user.h"
#include "widgets/widget_prompts.h"

namespace tessmark::test {

/// From now on every message is also shown in a real modal box, which takes the focus and is
/// dismissed as soon as it has it.
inline void show_real_message_boxes(ScriptedPrompts& prompts) {
    prompts.while_open = [&prompts] {
        const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()); };
        const when active([&] { return box() != nullptr; }, [&] { box()->accept(); });
        WidgetPrompts().ask(prompts.messages.back());
    };
}

}  // namespace tessmark::test
