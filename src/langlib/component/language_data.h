#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tessmark {

struct StoredText {
    std::int32_t number;
    std::u16string_view text;
};

/// All in which the language libraries differ.
struct LanguageData {
    const char* library;
    const char* file_name;
    const char* company;
    const char* product;
    std::span<const StoredText> texts;  ///< In number order.
};

/// Defined by the source that generate_text_table.py writes for each library.
extern const LanguageData kLanguage;

}  // namespace tessmark
