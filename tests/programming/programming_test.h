/*
 * Gives the tests of the programming windows their common steps: choose a file through a command,
 * press Program, close the window, and ask the simulated device what it received. The free
 * functions at the end damage a copy of a sample file.
 */
#pragma once

#include <QFileInfo>

#include "simulator/samples/samples.h"
#include "support/program/program_test.h"

namespace tessmark::test {

namespace samples = sim::samples;
using sim::Model;
using testing::ElementsAre;
using testing::IsEmpty;

class ProgrammingTest : public ProgramTest {
protected:
    /// Writes a file and chooses it in the dialog of an open command.
    void open(const QString& command, const QString& name, const Bytes& file) {
        // Queued before the command is triggered, because the dialog takes its answer from here.
        prompts.paths.push_back(sandbox.write(name, file));
        trigger(command);
    }

    /// Presses Program, and says whether the window then reports a success.
    [[nodiscard]] bool programs(QWidget* shown) {
        click(shown, "bttnProgram");
        // Holds after a failure as well as after a success.
        EXPECT_FALSE(device().host_has_port_open());
        return shows(shown, Text::ProgrammingComplete);
    }

    // Returns void because ASSERT_TRUE can only be used in such a function.
    void close(const QString& name) {
        click(window(name), "bttnClose");
        ASSERT_TRUE(closes(name));
    }

    static bool shows(QWidget* shown, Text text) {
        return text_of(shown, "lblResult").contains(GetString(text));
    }

    bool nothing_was_sent() { return device().count({gxp::byte_of(gxp::Command::Program)}) == 0; }
};

inline Bytes with_byte(Bytes file, std::size_t offset, std::uint8_t value) {
    file.at(offset) = value;
    return file;
}

inline Bytes with_flipped_byte(const Bytes& file, std::size_t offset) {
    return with_byte(file, offset, ~file.at(offset));
}

// `missing` must not exceed the size, or the unsigned subtraction wraps round.
inline Bytes cut_short(Bytes file, std::size_t missing) {
    file.resize(file.size() - missing);
    return file;
}

}  // namespace tessmark::test
