#include "base/runtime_error.h"

namespace tessmark {
namespace {

std::string description(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::InvalidCall:
        return "Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::OutOfMemory:
        return "Out of memory";
    case ErrorNumber::OutOfRange:
        return "Subscript out of range";
    case ErrorNumber::DivisionByZero:
        return "Division by zero";
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    case ErrorNumber::FileNotFound:
        return "File not found";
    case ErrorNumber::InputPastEnd:
        return "Input past end of file";
    case ErrorNumber::FileAccess:
        return "Path/File access error";
    case ErrorNumber::PathNotFound:
        return "Path not found";
    case ErrorNumber::ObjectNotSet:
        return "Object not set";
    case ErrorNumber::ResourceNotFound:
        return "Resource not found";
    case ErrorNumber::CannotCreateObject:
        return "Cannot create object";
    case ErrorNumber::EntryPointNotFound:
        return "Entry point not found";
    case ErrorNumber::Internal:
        break;
    }
    return "Internal error";
}

}  // namespace

RuntimeError::RuntimeError(ErrorNumber number, const std::string& detail,
                           const std::string& shown_detail)
    : std::runtime_error(description(number) + (detail.empty() ? "" : ": " + detail)),
      number_(number),
      shown_detail_(shown_detail.empty() ? detail : shown_detail) {}

}  // namespace tessmark
