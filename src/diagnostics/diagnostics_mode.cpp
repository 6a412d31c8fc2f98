/*
 * Finds out what kind of validator is connected and brings it into diagnostics mode. start
 * identifies it and hands over to ZR3Diagnostics for the older families or ZR5Diagnostics for the
 * newer ones, and the path taken decides which tests are offered. prepare sees to the mode again
 * for a single test, and leave ends it with a reset.
 */
#include "diagnostics/diagnostics_mode.h"

#include "base/scope_exit.h"
#include "base/unit_types.h"
#include "diagnostics/automatic/sensor_table.h"
#include "diagnostics/manual/sensor.h"
#include "gxphost/ram_download.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

using gxp::Diagnostic;

// Long enough to tell the families apart, yet short enough for a ZR60 to match as ZR6.
constexpr int kFamilyKeyLength = 3;
constexpr int kFirstVersionWithRamProgram = 111;
/// From this version on, a validator needs no request to enter diagnostics mode.
constexpr int kFirstVersionWithoutMode = 320;

struct NewerFamily {
    const char* FamilyKey;
    /// The variant with a configuration table, which has a diagnostic tool of its own.
    std::uint8_t unsupported_unit;
};

constexpr std::array<NewerFamily, 2> kNewerFamilies{
    {{"ZR5", unit_type::kTableZR5}, {"ZR6", unit_type::kTableZR60}}};

// Older means that the validator answered but did not know the full firmware command. Unsupported
// covers both a listed family with its excluded unit code and a family that is not listed. With
// NoUnitCode the family was recognised, but the unit code could not be read, so its variant stays
// open.
enum class Identity { Older, Newer, Unsupported, NoUnitCode, Silent };

// Expects an open port and leaves closing it to the caller. The unit code is asked for only after
// the family has matched, as it serves to single out that family's excluded variant.
Identity identify(GXPCommands& commands) {
    commands.set_retry_parameters(kQuickRetries);
    commands.set_baud();
    commands.sync();
    const GxpReply firmware = commands.send_command(gxp::Function::FullFirmware);
    if (!firmware.ok()) {
        return firmware.is(gxp::Reply::CommandNotKnown) ? Identity::Older : Identity::Silent;
    }
    for (const NewerFamily& family : kNewerFamilies) {
        if (firmware.text().left(kFamilyKeyLength) == family.FamilyKey) {
            const auto unit = commands.get_unit_code();
            if (!unit) {
                return Identity::NoUnitCode;
            }
            return *unit == family.unsupported_unit ? Identity::Unsupported : Identity::Newer;
        }
    }
    return Identity::Unsupported;
}

}  // namespace

DiagnosticsMode::Start DiagnosticsMode::start() {
    PortGuard port = open_reported(session_);
    if (!port) {
        return {.may_repeat = false};
    }
    const Identity identity = identify(session_.commands());
    // Closed before the switch because both diagnostics routines open the port themselves, and so
    // that no prompt below holds it.
    port.close();
    switch (identity) {
    case Identity::Older:
        return {.entered = ZR3Diagnostics()};
    case Identity::Newer:
        return ZR5Diagnostics();
    case Identity::NoUnitCode:
        session_.prompts().fail(GetString(Text::NoResponseToFullFirmware));
        return {.may_repeat = false};
    case Identity::Unsupported:
        session_.prompts().warn(GetString(Text::DiagnosticNotSupported));
        break;
    case Identity::Silent:
        session_.prompts().warn(GetString(Text::UnableToCommunicateWithValidator));
        break;
    }
    return {};
}

DiagnosticsMode::Start DiagnosticsMode::ZR5Diagnostics() {
    if (!wait_for_setup()) {
        return {};
    }
    PortGuard port = open_reported(session_);
    if (!port) {
        return {.may_repeat = false};
    }
    if (!greet(port)) {
        return {};
    }
    if (Global::GetFirmwareNumber(session_) < kFirstVersionWithoutMode) {
        port = open_reported(session_);
        if (!port || !enter()) {
            return {.may_repeat = false};
        }
    }
    // No model is kept for the newer families, so one left from an earlier start must go.
    model_.clear();
    tests_ = {TestKind::Automatic};
    return {.entered = true, .may_repeat = false};
}

// Goes through the setup wait, the RAM program if one is needed, the greeting, the firmware text
// and the entry, and gives up at the first that fails. model_ and tests_ are set only after all of
// these, so a failed attempt leaves them as they were.
bool DiagnosticsMode::ZR3Diagnostics() {
    if (!wait_for_setup()) {
        return false;
    }
    if (Global::GetFirmwareNumber(session_) >= kFirstVersionWithRamProgram && needs_ram_program()) {
        view_.step_aside(true);
        // Brings the view back on either way out of this block, also when loading fails.
        const ScopeExit come_back([this] { view_.step_aside(false); });
        if (!load_ram_program({"*.ZR3", "*.ZR4", "*.fg1"})) {
            return false;
        }
    }
    PortGuard port = open_reported(session_);
    if (!port || !greet(port)) {
        return false;
    }
    // The model decides how the position test's reply is read, so it cannot be guessed.
    const auto firmware = read_older_firmware_text(session_.commands());
    if (!firmware) {
        session_.prompts().fail(GetString(Text::ReadCommandError));
        return false;
    }
    if (!enter()) {
        return false;
    }
    model_ = firmware->left(kFamilyKeyLength);
    tests_ = {TestKind::Motors, TestKind::LensSensors, TestKind::PositionSensors,
              TestKind::Calibration};
    if (model_ == kZR3) {
        tests_.push_back(TestKind::RearFlap);
    }
    return true;
}

bool DiagnosticsMode::wait_for_setup() {
    view_.show_waiting(true);
    const bool settled = Global::WaitForReset(session_);
    // Taken down for either outcome, and before the failure prompt appears.
    view_.show_waiting(false);
    if (!settled) {
        session_.prompts().fail(GetString(Text::NoCommunicationToValidator));
    }
    return settled;
}

bool DiagnosticsMode::needs_ram_program() {
    return RamDownload::CheckRamDownloadSupport(session_) == RamDownload::Support::Needed;
}

bool DiagnosticsMode::load_ram_program(const QStringList& patterns) {
    const QString RamFirmwareFolder = Global::FolderOfPath(session_.FirmPath);
    return RamDownload::PrepareRamDownload(session_, RamFirmwareFolder, patterns);
}

// Needs an open port. On failure it closes that port itself before the prompt, so the caller just
// returns.
bool DiagnosticsMode::greet(PortGuard& port) {
    session_.commands().set_retry_parameters(kQuickRetries);
    if (!session_.commands().sync()) {
        port.close();
        session_.prompts().fail(GetString(Text::NoCommunicationToValidator));
        return false;
    }
    view_.show_comms_ok();
    return true;
}

bool DiagnosticsMode::enter() {
    const bool entered = session_.commands().send_command(Diagnostic::Enter).ok();
    if (!entered) {
        session_.prompts().fail(GetString(Text::DiagnosticsModeNotEntered));
    }
    return entered;
}

bool DiagnosticsMode::prepare(TestKind test) {
    const int version = Global::GetFirmwareNumber(session_);
    if (version > kFirstVersionWithRamProgram && needs_ram_program()) {
        load_ram_program({"*.ZR3", "*.ZR4"});
    }
    if (version < kFirstVersionWithoutMode) {
        // This guard ends with its block, so that the unit code check below can open the port
        // again.
        const PortGuard port = open_reported(session_);
        if (!port) {
            return false;
        }
        session_.commands().send_command(Diagnostic::Enter);
    }
    if (test != TestKind::Automatic) {
        return true;
    }
    const PortGuard port = open_reported(session_);
    const int unit = port ? session_.commands().get_unit_code().value_or(0) : 0;
    // The automatic tests have sensor layouts for these two hardware types only.
    return unit == kPwmHardware || unit == kSyncHardware;
}

// Ends the mode first and then resets the validator, with a sync before each command. The replies
// are not looked at, so true says only that the port could be opened.
bool DiagnosticsMode::leave() {
    const PortGuard port = open_reported(session_);
    if (!port) {
        return false;
    }
    GXPCommands& commands = session_.commands();
    commands.set_retry_parameters(kQuickRetries);
    commands.sync();
    commands.send_command(Diagnostic::Leave);
    commands.sync();
    commands.send_command(gxp::Command::Reset);
    return true;
}

}  // namespace tessmark::diagnostics
