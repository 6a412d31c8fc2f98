#pragma once

#include <functional>

#include <QString>

#include "services/prompts.h"

namespace tessmark {

class RuntimeError;

/// The error's description and detail in the chosen language, for a box of the program's own. The
/// standard error box keeps to the English of `what()`, so that its line stays one language.
QString shown_error(const RuntimeError& error);

/// Where an error happened, in the words of the standard error box.
QString in_form(const QString& form, const QString& procedure);
QString in_module(const QString& module, const QString& procedure);

/// Runs `action`. When it throws, shows the standard error box naming `place` and returns false.
bool trap_errors(Prompts& prompts, const QString& place, const std::function<void()>& action);

namespace Global {

/// Whether errors are left to end the program, as under a debugger. Never in a product build.
constexpr bool NoErrorTrap() {
    return false;
}

}  // namespace Global
}  // namespace tessmark
