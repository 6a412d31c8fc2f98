#pragma once

#include <functional>
#include <string>

#include "platform/api.h"
#include "platform/serial_port.h"

namespace tessmark {

/// A message of a library that has no windows of its own.
struct MessageBox {
    enum class Icon { None, Warning };

    std::string text;
    std::string caption;
    Icon icon = Icon::None;
    /// Why a port will not open, when that is what the box is about.
    PortError reason = PortError::None;
};

/// Shows a box and returns when it is closed. It is called on whichever thread has something to
/// say, a download worker included, and must not throw.
using MessageBoxHook = std::function<void(const MessageBox&)>;

/// An empty hook sends the messages back to standard error, where they go at first.
TESSMARK_PLATFORM_API void set_message_box_hook(MessageBoxHook hook);

/// May be called from any thread.
TESSMARK_PLATFORM_API void show_message_box(const MessageBox& box);

}  // namespace tessmark
