#include "platform/message_box.h"

#include <cstdio>
#include <mutex>

namespace tessmark {
namespace {

std::mutex hook_mutex;
MessageBoxHook installed_hook;

}  // namespace

void set_message_box_hook(MessageBoxHook hook) {
    const std::lock_guard lock(hook_mutex);
    installed_hook.swap(hook);
}

void show_message_box(const MessageBox& box) {
    std::unique_lock lock(hook_mutex);
    const MessageBoxHook hook = installed_hook;
    lock.unlock();
    if (hook) {
        hook(box);
        return;
    }
    std::string line = box.caption + ": " + box.text;
    if (box.reason != PortError::None) {
        line.append(". ").append(describe(box.reason));
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace tessmark
