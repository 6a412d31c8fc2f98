/*
 * Builds the prompts, the library hook, the session and the main window in order of need, so that
 * they are destroyed in reverse, and enters the event loop only if start() returns true; otherwise
 * the program ends with 0.
 */
#include <QApplication>

#include "shell/library_messages.h"
#include "shell/main_window.h"
#include "widgets/widget_prompts.h"

int main(int argc, char** argv) {
    using namespace tessmark;

    QStringList arguments;
    for (int index = 1; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    // Qt sees none of the arguments: it would take "-title" for its own.
    int qt_argc = 1;
    const QApplication application(qt_argc, argv);
    QApplication::setApplicationName(kProductName);
    QApplication::setDesktopFileName("tessmark");

    WidgetPrompts prompts;
    const LibraryMessages library_messages(prompts);
    Session session(Places::of_user(), prompts);
    MDIFrm1 main_window(session);
    return main_window.start(arguments) ? QApplication::exec() : 0;
}
