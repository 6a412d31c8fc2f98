/*
 * Draws numbers, chances and choices from one seeded generator, so the same seed and the same
 * order of calls repeat a walk.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace tessmark::test {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // Gives 0 to limit - 1, so percent(2) holds for 0 and 1.
    int below(long limit) { return limit <= 0 ? 0 : static_cast<int>(engine_() % limit); }
    bool percent(int chance) { return below(100) < chance; }

    /// `choices` must not be empty.
    template <class Range>
    auto pick(const Range& choices) {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        // Names the type explicitly, or this overload would call itself.
        return pick<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 engine_;
};

}  // namespace tessmark::test
