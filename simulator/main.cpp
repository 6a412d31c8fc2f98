/*
 * Plays a validator from the command line, or writes files and ends. main parses the arguments,
 * then prints the usage, writes the requested files or calls simulate. simulate blocks the stop
 * signals before it builds the Simulator, announces the terminal's path and hands over to serve,
 * which obeys text commands until it is told to stop. Exceptions that get as far as main become a
 * message and exit status 1.
 */
#include <array>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "simulator/catalogue.h"
#include "simulator/samples/samples.h"
#include "simulator/simulator.h"

namespace {

using namespace tessmark::sim;
namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: tessmark-sim [option...]
  --model NAME          ZR3, ZR4, ZR5, ZR60, ZR61, ZR800, ZT30, ZT60 (default), ZT120 or cctalk
  --unit-code N         a variant of the model, such as 21 for a ZR5SD
  --address N           the GXP address
  --serial N            the serial number; 0 or 4294967295 plays a blank field
  --firmware N          the firmware version times 100
  --no-serial-command   firmware that does not know GXP 0x0C, as on an older ZR3 or ZR4
  --interface CODE      the interface that the firmware text names, such as CCT
  --paced               let bytes take as long as on a wire
  --usb                 take any baud rate
  --link PATH           make PATH a link to the terminal for as long as the simulator runs
  --write-samples DIR   write the sample files and end
  --write-programs DIR  write the placeholder device programs and end
Text commands are read from standard input; "help" lists them.
)";

// An empty path means that the option was not given; main chooses by this between writing files
// and playing a device.
struct Arguments {
    Options options;
    std::optional<fs::path> link;
    std::optional<fs::path> samples;
    std::optional<fs::path> programs;
    bool help = false;
};

// Takes the words in order, with an option that needs a value fetching the next word itself. A
// repeated option therefore replaces the earlier value.
Arguments parse(Words words) {
    Arguments arguments;
    Options& options = arguments.options;
    while (!words.done()) {
        const std::string name = words.word();
        if (name == "--model") {
            options.model = model_named(words.word());
        } else if (name == "--unit-code") {
            options.unit_code = words.number(UINT8_MAX);
        } else if (name == "--address") {
            options.address = words.number(kHighestAddress);
        } else if (name == "--serial") {
            options.serial_number = words.number();
        } else if (name == "--firmware") {
            options.firmware_version = static_cast<int>(words.number(999));
        } else if (name == "--no-serial-command") {
            options.serial_command = false;
        } else if (name == "--interface") {
            options.interface = words.word();
        } else if (name == "--paced") {
            options.paced = true;
        } else if (name == "--usb") {
            options.usb = true;
        } else if (name == "--link") {
            arguments.link = words.word();
        } else if (name == "--write-samples") {
            arguments.samples = words.word();
        } else if (name == "--write-programs") {
            arguments.programs = words.word();
        } else if (name == "--help") {
            arguments.help = true;
        } else {
            throw std::invalid_argument("unknown option " + name + "; try --help");
        }
    }
    return arguments;
}

/// Turns the signals that end the program into a descriptor, so that it can tidy up. Threads
/// inherit the mask, so this comes first.
int catch_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    // Blocked signals stay pending instead of ending the process, which signalfd needs in order to
    // report them.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    // In the background of a terminal, reading then fails instead of stopping the device.
    std::signal(SIGTTIN, SIG_IGN);
    // The descriptor becomes readable when one of the signals is pending. serve only watches it
    // and does not read the signal.
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

void obey(Simulator& simulator, const std::string& line) {
    // An invalid argument costs a message and the device goes on. Any other exception passes
    // through serve and ends the program in main.
    try {
        if (const std::string answer = simulator.command(line); !answer.empty()) {
            std::cout << answer << std::endl;
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << '\n';
    }
}

/// Until "quit" or a signal. The device outlives the end of its input.
void serve(Simulator& simulator, int stop) {
    std::array watched{pollfd{stop, POLLIN}, pollfd{STDIN_FILENO, POLLIN}};
    std::string line;
    // A poll that fails, as when a signal handler interrupts it, does not end the loop.
    while (poll(watched.data(), watched.size(), -1) < 0 || watched[0].revents == 0) {
        char letter = 0;
        if (watched[1].revents == 0) {
            continue;
        }
        // Reads single bytes straight from the descriptor, because a buffered reader could hold
        // back lines that poll no longer reports.
        if (read(STDIN_FILENO, &letter, 1) != 1) {
            // End of input or a read error. poll skips an entry with a negative descriptor, so
            // from here on only a signal ends the loop.
            watched[1].fd = -1;
        } else if (letter != '\n') {
            line += letter;
        } else if (line == "quit") {
            return;
        } else if (!line.empty()) {
            // The line is emptied before the command runs, so the next letter starts a new one
            // even after an error.
            obey(simulator, std::exchange(line, {}));
        }
    }
}

void simulate(const Arguments& arguments) {
    const int stop = catch_stop_signals();
    Simulator simulator(arguments.options);
    if (arguments.link) {
        // A link left at this path is replaced, even one that leads nowhere. Anything else there
        // makes create_symlink throw, so an ordinary file is not overwritten.
        if (fs::is_symlink(*arguments.link)) {
            fs::remove(*arguments.link);
        }
        fs::create_symlink(simulator.path(), *arguments.link);
    }
    std::cout << simulator.state().hardware.name << " on "
              << arguments.link.value_or(simulator.path()).string() << std::endl;
    serve(simulator, stop);
    // The link goes while the Simulator still exists, so it does not outlast the terminal it
    // names.
    if (arguments.link) {
        fs::remove(*arguments.link);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Parsing finishes before anything is done, so an unknown option fails even beside --help,
        // and no file has been written by then.
        const Arguments arguments = parse(Words(std::vector<std::string>(argv + 1, argv + argc)));
        if (arguments.help) {
            std::cout << kUsage;
            return 0;
        }
        if (arguments.samples) {
            write_files(*arguments.samples, samples::all());
        }
        if (arguments.programs) {
            write_files(*arguments.programs, placeholder_programs());
        }
        // Both write options may be given together; either one keeps the device from starting.
        if (!arguments.samples && !arguments.programs) {
            simulate(arguments);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tessmark-sim: " << error.what() << '\n';
        return 1;
    }
}
