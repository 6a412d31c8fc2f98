/*
 * Builds a version resource in memory, for tests that need a file to read one from. Blocks are
 * made from the inside out: the strings first, then the tables that take them as children, then
 * the root, because a block's header states a length that includes its children. The finished tree
 * goes behind 64 filler bytes.
 */
#pragma once

#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace tessmark::test {

inline Bytes utf16(std::string_view text) {
    Bytes bytes;
    for (const char character : text) {
        append_number(bytes, 2, ByteOrder::Little, character);
    }
    append_number(bytes, 2, ByteOrder::Little, 0);
    return bytes;
}

// The six header bytes are three 16-bit numbers: whole length, value length and text flag. Text is
// measured in UTF-16 units with its terminator, so "a.sys" fills 12 bytes and counts as 6; binary
// values are measured in bytes.
inline Bytes resource_block(std::string_view key, const Bytes& value, bool is_text,
                            const std::vector<Bytes>& children = {}) {
    Bytes block(6);
    const auto add = [&](const Bytes& part) {
        // Values and children start on a multiple of four. For "Translation", 6 header bytes and
        // 24 of key make 30, so the value starts at 32.
        block.resize((block.size() + 3) / 4 * 4);
        append(block, part);
    };
    append(block, utf16(key));
    add(value);
    for (const Bytes& child : children) {
        add(child);
    }
    // Written last, when the block has its final size. Padding that a parent puts after this block
    // is not part of its length.
    ByteEditor head(block);
    head.set_le16(0, std::ssize(block));
    head.set_le16(2, std::ssize(value) / (is_text ? 2 : 1));
    head.set_le16(4, is_text ? 1 : 0);
    return block;
}

/// A communications driver for no language in particular, with a version resource.
inline Bytes driver_file(std::string_view version) {
    Bytes fixed;
    for (const int word : {0, 0, 0, 0, 0, 0, 0x07, 0x2E, 0x40004, 3, 10, 0, 0}) {
        append_number(fixed, 4, ByteOrder::Little, word);
    }
    const Bytes strings = resource_block("040904e4", {}, true,
                                         {resource_block("OriginalFilename", utf16("a.sys"), true),
                                          resource_block("FileVersion", utf16(version), true)});
    const Bytes translation = resource_block("Translation", Bytes(4), false);
    Bytes file(64, 'M');
    append(file, resource_block("VS_VERSION_INFO", fixed, false,
                                {resource_block("StringFileInfo", {}, true, {strings}),
                                 resource_block("VarFileInfo", {}, true, {translation})}));
    return file;
}

}  // namespace tessmark::test
