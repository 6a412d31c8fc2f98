/*
 * Models a note's way from insertion through escrow to the stack or back out, and logs each step
 * as an event. insert() either reports a refusal or puts the note in escrow; route() then settles
 * it, at once when escrow is not in use. Events go through report(), which keeps the newest first
 * and advances the counter.
 */
#include "simulator/cctalk/bill_path.h"

#include <stdexcept>

namespace tessmark::sim::cctalk {
namespace {

// Event codes with a bill type, and without one.
constexpr std::uint8_t kCredit = 0;
constexpr std::uint8_t kPendingCredit = 1;
constexpr std::uint8_t kMasterInhibited = 0;
constexpr std::uint8_t kReturned = 1;
constexpr std::uint8_t kInvalidBill = 2;
constexpr std::uint8_t kInhibitedBill = 4;
constexpr std::uint8_t kBarCodeDetected = 20;

constexpr std::uint8_t kRouteReturn = 0;
constexpr std::uint8_t kRouteStack = 1;
constexpr std::uint8_t kEscrowIsEmpty = 254;

}  // namespace

void BillPath::insert(std::uint8_t type) {
    if (in_escrow) {
        throw std::invalid_argument("a note is in escrow");
    }
    if (!working) {
        report(0, kMasterInhibited);
    } else if (type != kTicket && !bills.contains(type)) {
        // The order of the tests decides which single reason is reported. Channel n is bit n - 1,
        // so type 3 tests bit 2. Tickets skip both the bill table and the channel mask.
        report(0, kInvalidBill);
    } else if (type != kTicket && (open_channels >> (type - 1) & 1) == 0) {
        report(0, kInhibitedBill);
    } else {
        if (type == kTicket) {
            report(0, kBarCodeDetected);
        }
        // This must be set before route(), which does nothing but report an empty escrow when no
        // note is held.
        in_escrow = type;
        if (uses_escrow) {
            report(type, kPendingCredit);
        } else {
            route(kRouteStack);
        }
    }
}

void BillPath::insert_ticket(const std::string& code) {
    insert(kTicket);
    // Stored after insert(), so that an exception for an occupied escrow leaves the earlier code
    // in place.
    bar_code = code;
}

Bytes BillPath::route(std::uint8_t code) {
    if (!in_escrow) {
        return {kEscrowIsEmpty};
    }
    if (code == kRouteStack) {
        stacked.push_back(*in_escrow);
        report(*in_escrow, kCredit);
        in_escrow.reset();
    } else if (code == kRouteReturn) {
        // Codes other than stack and return fall through both branches and leave the note in
        // escrow.
        report(0, kReturned);
        in_escrow.reset();
    }
    return {};
}

void BillPath::report(std::uint8_t type, std::uint8_t code) {
    // The new pair goes in front and the oldest pair drops off the end, so the buffer keeps its
    // size.
    events = joined({Bytes{type, code}, cut(events, 0, events.size() - 2)});
    // After 255 comes 1, not 0, so a count of 0 stays distinct as the value that power_up() sets.
    counter = counter == UINT8_MAX ? 1 : counter + 1;
}

// Stacked notes, the channel mask, the escrow setting and the last bar code survive a restart.
void BillPath::power_up() {
    working = false;
    in_escrow.reset();
    counter = 0;
    events.assign(events.size(), 0);
}

}  // namespace tessmark::sim::cctalk
