#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>

namespace tessmark {

/// The numbers that the standard error box shows.
enum class ErrorNumber {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    OutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    Internal = 51,
    FileNotFound = 53,
    InputPastEnd = 62,
    FileAccess = 75,
    PathNotFound = 76,
    ObjectNotSet = 91,
    ResourceNotFound = 326,
    CannotCreateObject = 429,
    EntryPointNotFound = 453,
};

/// An unexpected failure. It travels up to the error trap of the running event handler.
class __attribute__((visibility("default"))) RuntimeError : public std::runtime_error {
public:
    /// The description is the standard one for `number`, followed by `detail` when there is one.
    /// `shown_detail` says the same in the user's language, for a box of the program's own; the
    /// standard error box keeps to `detail`.
    explicit RuntimeError(ErrorNumber number, const std::string& detail = {},
                          const std::string& shown_detail = {});

    /// An error outside the standard ones, with a number and a description of its own.
    static RuntimeError custom(int number, const std::string& description) {
        return {description, static_cast<ErrorNumber>(number)};
    }

    ErrorNumber number() const { return number_; }
    /// Whether the description is the standard one of the number, which a caller may word anew.
    bool has_standard_description() const { return standard_; }
    /// What follows the description, in the user's language where the thrower had it so.
    const std::string& shown_detail() const { return shown_detail_; }

private:
    RuntimeError(const std::string& description, ErrorNumber number)
        : std::runtime_error(description), number_(number), standard_(false) {}

    ErrorNumber number_;
    bool standard_ = true;
    std::string shown_detail_;
};

/// Converts between integer types. Throws Overflow when the value does not fit.
template <std::integral To, std::integral From>
constexpr To narrow(From value) {
    if (!std::in_range<To>(value)) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    return static_cast<To>(value);
}

}  // namespace tessmark
