#pragma once

#include <deque>

#include "cctalk/tool/channel_table.h"
#include "cctalk/tool/device_search.h"
#include "cctalk/tool/event_buffer.h"
#include "cctalk/tool/log_choice.h"

namespace tessmark::ccTalk {

/// What the window shows of the device.
struct ToolState {
    Findings findings;
    ChannelTable table;
    QStringList events;
    QString last_credit;
    QString bar_code;
    bool master_inhibit = false;
    bool escrow_mode = true;
    bool hold_in_escrow = false;
    bool note_waits = false;  ///< For the user's decision.
};

class ToolView : public TrafficView {
public:
    virtual void show_state() = 0;
    /// A note has been stacked. `currency` is empty when it was not one of a channel.
    virtual void show_credit(const QString& currency) = 0;
};

enum class DeviceKind : std::uint8_t { CoinAcceptor = 1, Payout = 2, BillValidator = 3 };

/// The work with the bill validator on the bus: finding it, polling it and acting on its events.
///
/// Members that talk let window events run, and must never be nested. The `set_` members do not
/// talk, and may be called at any time: what they change goes out before the next poll.
class BusTool {
public:
    BusTool(Session& session, ToolView& view);

    /// Reads the command table, the keys and the log settings. False, with a message, when no
    /// valid BNV key is stored.
    bool load();
    /// Makes a new `cctDev` and searches the bus for it. True when it was found and identified.
    bool find_device(const DeviceSearch::Progress& progress);

    const ToolState& state() const { return state_; }
    LogChoice& log() { return log_; }
    DesKey des_key() const { return des_.key(); }

    // Polling.

    /// Switches the device on, and has the first poll write and read back the inhibits.
    bool start_run();
    bool EnableDevice(cctDevice& device);
    void PollBillValidator(Header header);
    /// Sends one command at once, outside the poll.
    void AddCommandToQ(DeviceKind kind, Header header);
    /// Sends the command of the first record of `poll_queue`. False, with a message, when it gets
    /// no reply.
    bool serve_poll_queue();

    // Inhibits.

    void set_channel_enabled(int channel, bool enabled);
    /// One entry for each row of the totals.
    void set_currencies_enabled(const std::vector<bool>& enabled);
    void set_master_inhibit(bool inhibited);
    /// These two leave the state as it is when they get no answer.
    void SendInhibReq();
    void SendReqMaster();

    // Notes in escrow.

    void set_hold_in_escrow(bool hold);
    /// Ends the wait for the user's decision. True when a note was waiting.
    bool take_waiting_note();
    void route_note(Route route);
    void set_escrow_mode(bool on);
    void send_escrow_mode();
    void dim_lamps();

    // Keys. When an acknowledgement is missing, the host tries the new key and then the old one,
    // and goes on with the one that the device answers to.

    enum class KeyChange {
        Refused,       ///< The host keeps the old key.
        Changed,       ///< Acknowledged, and for BNV stored.
        FoundNew,      ///< Not acknowledged, but the device answers to the new key.
        FoundOld,      ///< Not acknowledged, and the device still answers to the old key.
        FoundNeither,  ///< It answers to neither; it may hold the new one. The host keeps the old.
        StoreUnconfirmed,  ///< The device uses the new BNV key, but did not confirm storing it.
        StoreRefused,      ///< The device uses the new BNV key, but refused to store it.
    };

    KeyChange change_bnv_key(const QString& key);
    KeyChange change_des_key(const DesKey& key);

    /// Null until a search has begun.
    std::shared_ptr<cctDevice> cctDev;
    /// Records whose `NextCommand` is still to be sent. Those of a poll go round for ever.
    std::deque<std::shared_ptr<cctDevice>> poll_queue;

private:
    // In bus_tool.cpp.
    cctDevice new_record(DeviceKind kind) const;
    void apply_link_mode(cctDevice& device) const;
    void send_pending();
    void SendInhibits(cctDevice& device);
    void SendMaster(std::uint8_t working);
    /// After a key change that was not acknowledged: which key the device answers to, tried by
    /// `answers` with each key made the host's in turn. The host keeps the one found, else the old.
    template <class Key>
    KeyChange find_key(const Key& new_key, const Key& old_key,
                       const std::function<bool(const Key&)>& answers);
    bool answers_to_bnv_key(const QString& key);
    bool answers_to_des_key(const DesKey& key);

    // In bus_tool_events.cpp.
    void DecodePoll(cctDevice& device, const cctCommand& command);
    std::optional<Bytes> read_encrypted_events(cctDevice& device);
    void DecodeEvQ(std::uint8_t address, const Event& event);
    void decode_bill_event(const Event& event);
    void note_stacked(int channel);
    void note_in_escrow(int channel);
    void add_event_line(const QString& line);

    struct PendingSends {
        bool inhibits = false;
        bool master = false;
        bool inhibit_request = false;
        bool master_request = false;
    };

    Session& session_;
    ToolView& view_;
    Bus bus_;
    DesCipher des_;
    LogChoice log_;
    ToolState state_;
    QString stored_bnv_key_;
    PendingSends pending_;
    EventCursor bill_events_;
    Route route_ = Route::Return;
    /// The list starts afresh with the first event after a credit.
    bool clear_events_ = false;
};

}  // namespace tessmark::ccTalk
