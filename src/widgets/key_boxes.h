#pragma once

#include <array>
#include <optional>

#include <QWidget>

#include "services/keys.h"
#include "services/prompts.h"

class QLineEdit;

namespace tessmark {

/// Eight boxes for the bytes of a key in hexadecimal, all "0" at first. A box refuses what is no
/// byte as it is typed or pasted, and hands the focus on when it is full.
class KeyBoxes : public QWidget {
public:
    using Key = std::array<std::uint8_t, 8>;

    enum class Range {
        AnyBytes,
        /// Boxes 0 and 4 go up to 7F, so that each half is a positive 32-bit number.
        PositiveHalves,
    };

    /// The boxes' object names are `name` followed by 0 to 7.
    KeyBoxes(const QString& name, Prompts& prompts, Range range);

    /// The bytes from left to right. When a box is empty or out of range, it gets the focus, the
    /// user is told (with `when_empty`, if that is the reason) and there is no key.
    std::optional<Key> key(const Message& when_empty);
    void set_key(const Key& key);

    QLineEdit* box(std::size_t index) const { return boxes_.at(index); }

private:
    void edited(std::size_t index);
    bool accept_digits(QLineEdit* box);
    bool accept_halves();
    void refuse(QLineEdit* box, const Message& message);

    Prompts& prompts_;
    Range range_;
    std::array<QLineEdit*, std::tuple_size_v<Key>> boxes_{};
};

}  // namespace tessmark
