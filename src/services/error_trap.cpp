#include "services/error_trap.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "base/runtime_error.h"
#include "services/texts.h"

namespace tessmark {
namespace {

constexpr std::array kDescriptions{
    std::pair{ErrorNumber::InvalidCall, Text::ErrorInvalidCall},
    std::pair{ErrorNumber::Overflow, Text::ErrorOverflow},
    std::pair{ErrorNumber::OutOfMemory, Text::ErrorOutOfMemory},
    std::pair{ErrorNumber::OutOfRange, Text::ErrorOutOfRange},
    std::pair{ErrorNumber::DivisionByZero, Text::ErrorDivisionByZero},
    std::pair{ErrorNumber::TypeMismatch, Text::ErrorTypeMismatch},
    std::pair{ErrorNumber::Internal, Text::ErrorInternal},
    std::pair{ErrorNumber::FileNotFound, Text::ErrorFileNotFound},
    std::pair{ErrorNumber::InputPastEnd, Text::ErrorInputPastEnd},
    std::pair{ErrorNumber::FileAccess, Text::ErrorFileAccess},
    std::pair{ErrorNumber::PathNotFound, Text::ErrorPathNotFound},
    std::pair{ErrorNumber::ObjectNotSet, Text::ErrorObjectNotSet},
    std::pair{ErrorNumber::ResourceNotFound, Text::ErrorResourceNotFound},
    std::pair{ErrorNumber::CannotCreateObject, Text::ErrorCannotCreateObject},
    std::pair{ErrorNumber::EntryPointNotFound, Text::ErrorEntryPointNotFound},
};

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

QString shown_error(const RuntimeError& error) {
    const auto* found =
        std::ranges::find(kDescriptions, error.number(), &std::pair<ErrorNumber, Text>::first);
    if (!error.has_standard_description() || found == kDescriptions.end()) {
        return QString::fromUtf8(error.what());
    }
    const QString detail = QString::fromStdString(error.shown_detail());
    return GetString(found->second) + (detail.isEmpty() ? QString() : ": " + detail);
}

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
