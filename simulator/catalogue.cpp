/*
 * Holds the ordered table of ability classes and builds a device's abilities from it. Each table
 * entry keeps three function pointers taken from one class, so the classes need no instance to be
 * asked whether they fit or what placeholders they supply. Table order becomes the order of the
 * returned vector, and so decides which ability may answer a command first.
 */
#include "simulator/catalogue.h"

#include "simulator/abilities/basic_commands.h"
#include "simulator/abilities/bezel.h"
#include "simulator/abilities/cctalk_bus.h"
#include "simulator/abilities/console.h"
#include "simulator/abilities/downloads.h"
#include "simulator/abilities/encrypted_link.h"
#include "simulator/abilities/identity.h"
#include "simulator/abilities/newer_options.h"
#include "simulator/abilities/note_path.h"
#include "simulator/abilities/older_options.h"
#include "simulator/abilities/option_update.h"
#include "simulator/abilities/storage.h"
#include "simulator/device.h"
#include "simulator/diagnostics/newer_diagnostics.h"
#include "simulator/diagnostics/older_diagnostics.h"

namespace tessmark::sim {
namespace {

struct Entry {
    bool (*fits)(const Hardware&);
    Files (*programs)();
    std::unique_ptr<Ability> (*make)(Device&);
};

// The pointers are looked up through T, so a class that hides fits() or programs() supplies its
// own version and the others fall back on Ability's. The lambda captures nothing, which lets it
// convert to a plain function pointer.
template <class T>
constexpr Entry entry() {
    return {&T::fits, &T::programs,
            [](Device& device) -> std::unique_ptr<Ability> { return std::make_unique<T>(device); }};
}

constexpr Entry kCatalogue[] = {
    // First, because a block of a file can look like any command.
    entry<Downloads>(),
    // Before all that it may have to bar.
    entry<EncryptedLink>(),

    // Further abilities go here, where they can answer in place of the general ones below.
    entry<NewerOptions>(),
    entry<OlderOptions>(),

    entry<NotePath>(),
    entry<OlderDiagnostics>(),
    entry<NewerDiagnostics>(),
    entry<BasicCommands>(),
    entry<Identity>(),
    entry<OptionUpdate>(),
    entry<Storage>(),
    entry<Bezel>(),
    entry<CcTalkBus>(),
    entry<Console>(),
};

}  // namespace

std::vector<std::unique_ptr<Ability>> make_abilities(Device& device) {
    std::vector<std::unique_ptr<Ability>> abilities;
    for (const Entry& candidate : kCatalogue) {
        // The hardware must already be set in the device's state, since the choice is made once,
        // here.
        if (candidate.fits(device.state().hardware)) {
            abilities.push_back(candidate.make(device));
        }
    }
    return abilities;
}

// Collects from the whole table without asking fits(), so the result does not depend on any
// device's hardware.
Files placeholder_programs() {
    Files files;
    for (const Entry& candidate : kCatalogue) {
        files.merge(candidate.programs());
    }
    return files;
}

}  // namespace tessmark::sim
