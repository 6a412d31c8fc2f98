/*
 * Decides which options and window groups apply to a target, and clears options that a change of
 * interface leaves behind. An option is looked up first in kRules, which test the target alone,
 * then in kDependencies, which also ask for the state of another box. Groups have conditions of
 * their own and do not consult these tables. ShowInterfaceOptions stores the new interface before
 * it goes through kRules, because the rules read it from the state's target.
 */
#include "options/settings/option_visibility.h"

namespace tessmark::zt {
namespace {

// What ShowInterfaceOptions does with an option whose rule fails: Keep leaves its value alone,
// Uncheck clears it.
enum class WhenHidden { Keep, Uncheck };

struct Rule {
    Option option;
    WhenHidden when_hidden;
    // A plain function pointer, so a lambda in the table can capture nothing and decides from the
    // target alone.
    bool (*holds)(const Target&);
};

/// A box that is shown only while another is shown and has this value.
struct Dependency {
    Option option;
    Option on;
    bool checked;
};

bool has_more_serial_options(const Target& t) {
    return t.runs({"SIO"}) && t.is_zr(kZrSerialOptionsFirmware);
}

// A ZR has them at any firmware, another model from 405 on: a ZT60 at 404 has none.
bool has_mdb_options(const Target& t) {
    return t.runs({"MDB"}) && (t.is_zr() || t.FirmwareNumber >= kMdbOptionsFirmware);
}

bool has_cctalk_options(const Target& t) {
    return t.has_cctalk_options();
}

using enum WhenHidden;

/// An option that is in neither table is always shown.
constexpr Rule kRules[] = {
    {Option::Baud, Uncheck,
     [](const Target& t) {
         return t.runs({"SIO", "CCN"});
     }},
    {Option::SIOEnabled, Uncheck, [](const Target& t) { return t.runs({"SIO"}); }},
    {Option::SIOSerialOut, Uncheck, has_more_serial_options},
    {Option::SIODisAbortEscrow, Uncheck, has_more_serial_options},
    {Option::EscrowTimeout, Uncheck,
     [](const Target& t) {
         return t.runs({"SIO", "PAR"}) || t.has_cctalk_options();
     }},
    {Option::CctPlain, Uncheck, has_cctalk_options},
    {Option::CctEncrypted, Keep, has_cctalk_options},
    {Option::DESActive, Keep,
     [](const Target& t) { return t.runs_cctalk() && t.has_des() && !t.is("ZR800"); }},
    {Option::LowPower, Uncheck,
     [](const Target& t) {
         // ZR60 is the one ZR model that does have this option, so is_zr() cannot replace the
         // list.
         return t.runs({"PAR", "PL1", "SP4"}) && !t.is("ZR5") && !t.is("ZR61") && !t.is("ZR800");
     }},
    {Option::Spare1, Uncheck, [](const Target& t) { return t.runs({"PAR"}); }},
    {Option::Spare2, Uncheck,
     [](const Target& t) {
         return t.runs({"PL1", "SP4"});
     }},
    {Option::Spare3, Uncheck, [](const Target&) { return false; }},
    {Option::SingleLineInhibit, Uncheck,
     [](const Target& t) { return t.runs({"PL1"}) && (t.is_recent_zt() || t.is("ZT60", 406)); }},
    {Option::MDBPollTimeout, Uncheck, has_mdb_options},
    {Option::MDBEscrow, Keep, has_mdb_options},
    {Option::CCNPN, Uncheck, [](const Target& t) { return t.runs({"CCN"}); }},
    {Option::CC2Custom, Keep, [](const Target& t) { return t.runs_custom_cctalk(); }},
    {Option::PSUMonitor, Keep,
     [](const Target& t) {
         // A ZR60 at 324 passes by the second test, while a ZT60 has to reach 405.
         return t.FirmwareNumber >= kMdbOptionsFirmware || t.is_zr(kZrSerialOptionsFirmware);
     }},
    {Option::ProgEnable, Keep, [](const Target& t) { return !t.is("ZR800"); }},
    {Option::ZT30Reverse, Keep, [](const Target& t) { return t.is("ZT30", 405); }},
    {Option::DisEscrowRejDet, Keep, [](const Target& t) { return t.is_zr() || t.is_recent_zt(); }},
    {Option::CredSafeJam, Keep, [](const Target& t) { return t.is_zr(); }},
    {Option::EnCredRolExit, Keep, [](const Target& t) { return t.is("ZR60"); }},
    {Option::PinNumber, Keep, [](const Target& t) { return t.is("ZR800"); }},
};

// PayoutPlain is in neither table and so counts as shown, which leaves the payout boxes here to
// follow its tick alone.
constexpr Dependency kDependencies[] = {
    {Option::Cct8Bit, Option::CctPlain, true},
    {Option::Cct16Bit, Option::CctPlain, true},
    {Option::MDBEscrowTimeout, Option::MDBEscrow, false},
    {nth(Option::Payout8Bit, 0), nth(Option::PayoutPlain, 0), true},
    {nth(Option::Payout16Bit, 0), nth(Option::PayoutPlain, 0), true},
    {nth(Option::Payout8Bit, 1), nth(Option::PayoutPlain, 1), true},
    {nth(Option::Payout16Bit, 1), nth(Option::PayoutPlain, 1), true},
};

}  // namespace

bool is_shown(Option option, const OptionState& state) {
    for (const Rule& rule : kRules) {
        if (rule.option == option) {
            // The first match decides, so an option with a rule never gets as far as the
            // dependencies.
            return rule.holds(state.target);
        }
    }
    for (const Dependency& dependency : kDependencies) {
        if (dependency.option == option) {
            // The recursion hides a box together with the one it depends on. MDBEscrowTimeout
            // wants MDBEscrow unchecked, but an interface without MDB hides it whatever that value
            // is.
            return is_shown(dependency.on, state) &&
                   state.checked(dependency.on) == dependency.checked;
        }
    }
    return true;
}

bool is_shown(Group group, const OptionState& state) {
    const Target& t = state.target;
    // A ZR61 on CC1 has both security and payouts, on CC4 or CC5 payouts alone. A ZR800 on CC2
    // gets the Payout and Security groups, but no ledger box.
    const bool security = (t.is("ZR800") && t.runs({"CC2"})) || (t.is("ZR61") && t.runs({"CC1"}));
    const bool pays_out = t.is("ZR61") && t.runs({"CC1", "CC4", "CC5"});
    switch (group) {
    case Group::Payout:
        return security || pays_out;
    case Group::Security:
        return security;
    case Group::LedgerBox:
    case Group::FirstPayout:
        return pays_out;
    case Group::SecondPayout:
        return pays_out && t.runs({"CC5"});
    case Group::Identity:
        return t.runs_custom_cctalk() && state.checked(Option::CC2Custom);
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new Group is left out.
    return false;
}

void ShowInterfaceOptions(OptionState& state, const QString& interface_code) {
    state.target.interface = interface_code;
    for (const Rule& rule : kRules) {
        // Going from SIO to PAR clears Baud, which PAR lacks, but not EscrowTimeout, which both
        // have.
        if (rule.when_hidden == Uncheck && !rule.holds(state.target)) {
            state.set(rule.option, false);
        }
    }
    // Has to follow the loop, which may just have cleared CctPlain. CctEncrypted is then ticked
    // even on an interface that hides both.
    if (!state.checked(Option::CctPlain)) {
        state.set(Option::CctEncrypted, true);
    }
}

}  // namespace tessmark::zt
