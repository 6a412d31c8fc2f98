#include "services/error_trap.h"

#include <new>

#include "base/runtime_error.h"

namespace tessmark {
namespace {

std::optional<RuntimeError> error_of(const std::function<void()>& action) {
    try {
        action();
        return std::nullopt;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const std::out_of_range&) {
        return RuntimeError(ErrorNumber::OutOfRange);
    } catch (const std::bad_alloc&) {
        return RuntimeError(ErrorNumber::OutOfMemory);
    } catch (const std::exception& error) {
        return RuntimeError(ErrorNumber::Internal, error.what());
    }
}

}  // namespace

QString in_form(const QString& form, const QString& procedure) {
    return procedure + " of Form " + form;
}

QString in_module(const QString& module, const QString& procedure) {
    return procedure + " of Module " + module;
}

bool trap_errors(Prompts& prompts, const QString& place, const std::function<void()>& action) {
    if (Global::NoErrorTrap()) {
        action();
        return true;
    }
    const auto error = error_of(action);
    if (error) {
        prompts.tell(QString("Error %1 (%2) in procedure %3")
                         .arg(QString::number(static_cast<int>(error->number())),
                              QString::fromUtf8(error->what()), place));
    }
    return !error;
}

}  // namespace tessmark
