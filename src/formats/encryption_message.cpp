#include "formats/encryption_message.h"

#include <algorithm>
#include <limits>

#include <QStringList>

#include <fmt/format.h>

#include "base/runtime_error.h"
#include "services/numbers.h"

namespace tessmark {
namespace {

constexpr int kLastIndexField = 1020;
constexpr int kHeaderSize = 1024;
constexpr char kFirstField[] = "/*HEADER1";
constexpr char kHeaderEnd[] = "*/";

std::string field_value(std::string text) {
    const auto is_syntax = [](unsigned char character) {
        return character < ' ' || character == ':' || character == '=' || character == '*';
    };
    std::replace_if(text.begin(), text.end(), is_syntax, '_');
    return text;
}

/// The first byte of a message does not enter.
std::uint8_t check_byte(ByteView before_check) {
    return before_check.from(1).xor_sum();
}

}  // namespace

Bytes BuildRequest(const EncryptionRequest& request, ByteView file) {
    const std::string header =
        fmt::format("{}:USER={}:FILE={}:FILETYPE={}:KEY={}:INSERT={}:BACKDOOR={}:{}", kFirstField,
                    field_value(request.user), field_value(request.file_name), request.file_type,
                    request.key, request.insert, request.backdoor, kHeaderEnd);
    if (header.size() > kLastIndexField) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    Bytes message = bytes_of(header).to_bytes();
    message.resize(kLastIndexField);
    append_number(message, 4, ByteOrder::Big, kHeaderSize + file.length());
    append(message, file);
    message.push_back(check_byte(message));
    return message;
}

void EncryptionReply::receive(ByteView piece) {
    if (state_ == State::Incomplete) {
        append(message_, piece);
        state_ = judge();
    }
}

EncryptionReply::State EncryptionReply::judge() {
    const ByteView message(message_);
    if (message.length() < kHeaderSize) {
        return State::Incomplete;
    }
    if (last_index_ == 0 && !read_header()) {
        return State::Corrupt;
    }
    if (std::max(last_index_ + 1, message.length()) > max_length_) {
        return State::TooLong;
    }
    if (message.length() <= last_index_) {
        return State::Incomplete;
    }
    // Bytes beyond the announced end take part in the check.
    const bool agrees = check_byte(message.slice(0, message.length() - 1)) == message_.back();
    return agrees ? State::Complete : State::Corrupt;
}

bool EncryptionReply::read_header() {
    last_index_ = ByteView(message_).be32(kLastIndexField);
    const QString text = from_latin1(ByteView(message_).text(0, kHeaderSize));
    const auto end = text.indexOf(kHeaderEnd);
    const QStringList fields = text.left(end).split(':');
    if (end < 0 || fields.front() != kFirstField) {
        return false;
    }
    // The other fields only echo the request.
    for (const QString& field : fields) {
        if (field.startsWith("ERROR=", Qt::CaseInsensitive)) {
            using Limits = std::numeric_limits<std::int32_t>;
            error_ = round_to<std::int32_t>(std::clamp<double>(
                leading_number(field.section('=', 1)), Limits::min(), Limits::max()));
        }
    }
    return last_index_ >= kHeaderSize;
}

bool EncryptionReply::is_unfinished() const {
    return state_ == State::Incomplete || state_ == State::TooLong ||
           std::ssize(message_) <= last_index_;
}

ByteView EncryptionReply::file() const {
    return ByteView(message_).slice(kHeaderSize, last_index_ - kHeaderSize);
}

}  // namespace tessmark
