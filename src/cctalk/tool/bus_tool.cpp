#include "cctalk/tool/bus_tool.h"

#include <utility>

#include "services/texts.h"

namespace tessmark::ccTalk {
namespace {

constexpr int kBnvKeyLength = 6;
constexpr std::uint8_t kPollTries = 2;
constexpr std::uint8_t kQueueTries = 8;
constexpr int kQueueSends = 6;
constexpr std::uint8_t kEscrowOn = 2;
constexpr std::uint8_t kEscrowOff = 0;

/// A device's category as the traffic names it and as the window shows it.
struct Category {
    const char* traced;
    Text shown;
};

constexpr Category kBillValidatorCategory{"Bill Validator", Text::BillValidator};
constexpr Category kCoinAcceptorCategory{"Coin Acceptor", Text::CoinAcceptor};
constexpr Category kPayoutCategory{"Payout", Text::PayoutDevice};

cctDevice device_of(std::uint8_t address, const Category& category) {
    return {.Address = address, .CatID = category.traced, .CatName = GetString(category.shown)};
}

bool reads_events(Header header) {
    return header == Header::ReadBufferedBillEvents || header == Header::ReadBufferedCredits ||
           header == Header::RequestHopperStatus || header == Header::ReadEncryptedEvents;
}

}  // namespace

BusTool::BusTool(Session& session, ToolView& view)
    : session_(session), view_(view), bus_(session, view), log_(session) {}

bool BusTool::load() {
    bus_.load_commands();
    des_.set_key(parse_des_key(session_.secrets().text(secret::kCcTalkDesKey)));
    stored_bnv_key_ = session_.secrets().text(secret::kCcTalkCode);
    if (stored_bnv_key_.size() != kBnvKeyLength || !is_numeric(stored_bnv_key_)) {
        session_.prompts().warn(GetString(Text::InvalidEncryptionKey));
        return false;
    }
    log_.load();
    return true;
}

bool BusTool::find_device(const DeviceSearch::Progress& progress) {
    // Named a payout until the validator says what it is.
    cctDev = std::make_shared<cctDevice>(device_of(kBillValidator, kPayoutCategory));
    cctDev->HostAddress = kHostAddress;
    cctDev->Encrypted = true;
    cctDev->Key = stored_bnv_key_;
    log_.apply_to(*cctDev);
    bill_events_.last = 0;
    DeviceSearch search(session_, bus_, des_, *cctDev, progress);
    const bool found = search.BusCheck();
    state_.findings = search.findings();
    if (found) {
        state_.table.DisplayDataSetData(*cctDev);
    }
    return found;
}

cctDevice BusTool::new_record(DeviceKind kind) const {
    cctDevice device;
    switch (kind) {
    case DeviceKind::CoinAcceptor:
        device = device_of(kCoinAcceptor, kCoinAcceptorCategory);
        break;
    case DeviceKind::Payout:
        device = device_of(kPayout, kPayoutCategory);
        break;
    case DeviceKind::BillValidator:
        device = device_of(kBillValidator, kBillValidatorCategory);
        device.Key = cctDev->Key;
        break;
    }
    device.HostAddress = kHostAddress;
    log_.apply_to(device);
    apply_link_mode(device);
    return device;
}

void BusTool::apply_link_mode(cctDevice& device) const {
    device.Encrypted = cctDev->Encrypted;
    device.Checksum8bit = cctDev->Checksum8bit;
    device.DESEncrypted = cctDev->DESEncrypted;
}

bool BusTool::start_run() {
    if (!EnableDevice(*cctDev)) {
        return false;
    }
    pending_.master = false;
    SendReqMaster();
    clear_events_ = false;
    pending_ = {true, true, true, true};
    return true;
}

bool BusTool::EnableDevice(cctDevice& device) {
    if (device.Address == kBillValidator) {
        apply_link_mode(device);
        SendInhibits(device);
        // Without data of its own it repeats the last master state, at first "working".
        return bus_.send(Header::ModifyMasterInhibitStatus, device).answered();
    }
    if (device.Address != kCoinAcceptor && device.Address != kPayout) {
        return false;
    }
    device.Encrypted = false;
    const Header header =
        device.Address == kPayout ? Header::EnableHopper : Header::ModifyInhibitStatus;
    return bus_.SendTableCommand(header, device).answered();
}

void BusTool::PollBillValidator(Header header) {
    send_pending();
    cctDevice device = new_record(DeviceKind::BillValidator);
    device.RetryCount = kPollTries;
    device.NextCommand = header;
    const cctCommand& command = bus_.SendTableCommand(header, device);
    if (header == Header::ReadBufferedBillEvents) {
        DecodePoll(device, command);
    }
}

void BusTool::AddCommandToQ(DeviceKind kind, Header header) {
    // It is sent only once: a second routing could meet the next note.
    cctDevice device = new_record(kind);
    device.NextCommand = header;
    const cctCommand& command =
        bus_.send(header, device,
                  header == Header::RouteBill ? Bytes{static_cast<std::uint8_t>(route_)} : Bytes());
    if (header == Header::ReadBarcodeData) {
        state_.bar_code = ReplyDataToText(command);
        view_.show_state();
    }
}

bool BusTool::serve_poll_queue() {
    if (poll_queue.empty()) {
        return true;
    }
    apply_link_mode(*poll_queue.front());
    cctDev = poll_queue.front();
    send_pending();
    cctDev->RetryCount = kQueueTries;
    const Header header = cctDev->NextCommand;
    for (int send = 0; send < kQueueSends; ++send) {
        const cctCommand& command = bus_.SendTableCommand(header, *cctDev);
        if (command.answered()) {
            poll_queue.pop_front();
            if (reads_events(header)) {
                DecodePoll(*cctDev, command);
                poll_queue.push_back(cctDev);
            }
            return true;
        }
    }
    session_.prompts().ask({numbered(Text::CommandSendTimeout, static_cast<int>(header)),
                            Icon::Exclamation, Buttons::Ok, session_.program_folder()});
    return false;
}

void BusTool::send_pending() {
    // Each mark is cleared before its exchange, so that a change made meanwhile sets it again.
    if (std::exchange(pending_.inhibits, false)) {
        SendInhibits(*cctDev);
    }
    if (std::exchange(pending_.master, false)) {
        SendMaster(state_.master_inhibit ? 0 : 1);
    }
    if (std::exchange(pending_.inhibit_request, false)) {
        SendInhibReq();
    }
    if (std::exchange(pending_.master_request, false)) {
        SendReqMaster();
    }
}

void BusTool::set_channel_enabled(int channel, bool enabled) {
    state_.table.set_enabled(channel, enabled);
    pending_.inhibits = true;
    view_.show_state();
}

void BusTool::set_currencies_enabled(const std::vector<bool>& enabled) {
    for (std::size_t row = 0; row < enabled.size(); ++row) {
        state_.table.set_currency_checked(row, enabled[row]);
    }
    state_.table.apply_currency_checks();
    pending_.inhibits = true;
    view_.show_state();
}

void BusTool::set_master_inhibit(bool inhibited) {
    if (std::exchange(state_.master_inhibit, inhibited) != inhibited) {
        pending_.master = true;
        pending_.inhibit_request = true;
        view_.show_state();
    }
}

void BusTool::SendInhibits(cctDevice& device) {
    const std::uint16_t mask = state_.table.mask();
    device.InhibitMaskLow = static_cast<std::uint8_t>(mask);
    device.InhibitMaskHigh = static_cast<std::uint8_t>(mask >> 8);
    bus_.send(Header::ModifyInhibitStatus, device, {device.InhibitMaskLow, device.InhibitMaskHigh});
}

void BusTool::SendMaster(std::uint8_t working) {
    bus_.send(Header::ModifyMasterInhibitStatus, *cctDev, {working});
}

// A reply must not undo a change of the user's that is still to be sent.
void BusTool::SendInhibReq() {
    const ByteView data = bus_.send(Header::RequestInhibitStatus, *cctDev).reply_data();
    if (data.holds(0, 2) && !pending_.inhibits) {
        state_.table.set_mask(data.le16(0));
        view_.show_state();
    }
}

void BusTool::SendReqMaster() {
    const ByteView data = bus_.send(Header::RequestMasterInhibitStatus, *cctDev).reply_data();
    if (!data.empty() && !pending_.master) {
        state_.master_inhibit = data[0] == 0;
        view_.show_state();
    }
}

void BusTool::set_hold_in_escrow(bool hold) {
    state_.hold_in_escrow = hold;
    view_.show_state();
}

bool BusTool::take_waiting_note() {
    const bool waited = std::exchange(state_.note_waits, false);
    view_.show_state();
    return waited;
}

void BusTool::route_note(Route route) {
    route_ = route;
    AddCommandToQ(DeviceKind::BillValidator, Header::RouteBill);
}

void BusTool::set_escrow_mode(bool on) {
    state_.escrow_mode = on;
    view_.show_state();
}

void BusTool::send_escrow_mode() {
    bus_.send(Header::ModifyBillOperatingMode, *cctDev,
              {state_.escrow_mode ? kEscrowOn : kEscrowOff});
    bus_.send(Header::RequestBillOperatingMode, *cctDev);  // For the log only.
}

void BusTool::dim_lamps() {
    state_.table.dim_lamps();
    view_.show_state();
}

template <class Key>
BusTool::KeyChange BusTool::find_key(const Key& new_key, const Key& old_key,
                                     const std::function<bool(const Key&)>& answers) {
    if (answers(new_key)) {
        return KeyChange::FoundNew;
    }
    return answers(old_key) ? KeyChange::FoundOld : KeyChange::FoundNeither;
}

bool BusTool::answers_to_bnv_key(const QString& key) {
    cctDev->Key = key;
    // A packet under another key does not pass the device's check, so it stays silent.
    return bus_.send(Header::SimplePoll, *cctDev).acknowledged();
}

bool BusTool::answers_to_des_key(const DesKey& key) {
    des_.set_key(key);
    // Each reply repeats a random challenge byte: two make a chance match of another key rare.
    return read_encrypted_events(*cctDev) && read_encrypted_events(*cctDev);
}

BusTool::KeyChange BusTool::change_bnv_key(const QString& key) {
    const QString old_key = cctDev->Key;
    const cctCommand& change = bus_.send(Header::SwitchEncryptionCode, *cctDev, bnv_key_data(key));
    KeyChange outcome = KeyChange::Changed;
    if (!change.acknowledged()) {
        if (change.answered()) {
            return KeyChange::Refused;
        }
        outcome = find_key<QString>(
            key, old_key, [this](const QString& tried) { return answers_to_bnv_key(tried); });
        if (outcome != KeyChange::FoundNew) {
            cctDev->Key = old_key;
            return outcome;
        }
    }
    // The device uses the new key from here on, whether or not it goes on to store it.
    cctDev->Key = key;
    // Storing again does no harm, so an acknowledgement that was lost is asked for once more.
    for (int tries = 2; tries > 0; --tries) {
        const cctCommand& store = bus_.SendTableCommand(Header::StoreEncryptionCode, *cctDev);
        if (store.acknowledged()) {
            return outcome;
        }
        if (store.answered()) {
            return KeyChange::StoreRefused;
        }
    }
    return KeyChange::StoreUnconfirmed;
}

BusTool::KeyChange BusTool::change_des_key(const DesKey& key) {
    const DesKey old_key = des_.key();
    const cctCommand& change =
        bus_.send(Header::SwitchEncryptionKey, *cctDev, des_.key_change_data(key));
    if (change.acknowledged()) {
        des_.set_key(key);
        return KeyChange::Changed;
    }
    if (change.answered()) {
        return KeyChange::Refused;
    }
    const KeyChange outcome = find_key<DesKey>(
        key, old_key, [this](const DesKey& tried) { return answers_to_des_key(tried); });
    if (outcome == KeyChange::FoundNeither) {
        des_.set_key(old_key);
    }
    return outcome;
}

}  // namespace tessmark::ccTalk
