#include "formats/datasets/field_table.h"

#include <algorithm>

#include "formats/latin1.h"

namespace tessmark {
namespace {

constexpr int kZeroFlagOff = 255;

bool is_unprintable(char character) {
    const auto code = static_cast<std::uint8_t>(character);
    return code < '0' || code > 'z';
}

}  // namespace

std::int64_t Encoding::read_number(ByteView field) const {
    switch (kind) {
    case Kind::Bit:
        return field.bit(0, bit) != inverted ? 1 : 0;
    case Kind::ZeroFlag:
        return field[0] == 0 ? 1 : 0;
    default:
        const std::int64_t stored = field.number(0, width, order);
        return stored != 0 ? stored : fallback;
    }
}

void Encoding::write_number(ByteEditor field, std::int64_t value) const {
    switch (kind) {
    case Kind::Bit:
        field.set_bit(0, bit, (value != 0) != inverted);
        break;
    case Kind::ZeroFlag:
        field.set_u8(0, value != 0 ? 0 : kZeroFlagOff);
        break;
    default:
        field.set_number(0, width, order, value);
    }
}

std::string Encoding::read_text(ByteView field) const {
    std::string text = field.text(0, width);
    if (showing == Showing::PrintableWithoutZeros) {
        std::erase(text, '\0');
    }
    if (showing != Showing::AsStored) {
        std::replace_if(text.begin(), text.end(), is_unprintable, ' ');
    }
    return showing == Showing::PrintableTrimmed ? latin1::trimmed(text) : text;
}

void Encoding::write_text(ByteEditor field, std::string_view text) const {
    if (storing == Storing::OnlyFullWidth && std::ssize(text) != width) {
        return;
    }
    std::string stored(text);
    if (storing == Storing::Trimmed) {
        stored = latin1::trimmed(text);
    } else if (storing == Storing::UpperCase) {
        stored = latin1::upper_case(text);
    }
    field.set_text(0, width, stored, pad);
}

}  // namespace tessmark
