#include "cctalk/tool/event_names.h"

#include <array>

#include "cctalk/bus/codes.h"
#include "services/texts.h"

namespace tessmark::ccTalk {
namespace {

constexpr std::array kCoinErrors{
    "No events",
    "Reject coin",
    "Inhibited coin",
    "Multiple window",
    "Wakeup timeout",
    "Validation timeout",
    "Credit sensor timeout",
    "Sorter opto timeout",
    "2nd close coin",
    "Accept gate not ready",
    "Credit sensor not ready",
    "Sorter not ready",
    "Reject coin not cleared",
    "Valid sensor not ready",
    "Credit sensor blocked",
    "Sorter opto blocked",
    "Credit sequence error",
    "Coin going backwards",
    "Coin too fast",
    "Coin too slow",
    "Strim attempt",
    "DCE opto timeout",
    "DCE opto not seen",
    "Credit sensor too early",
    "Repeated sequential trip",
    "Reject slug",
    "Reject sensor blocked",
    "Games overload",
    "Max coin pulse exceeded",
};

constexpr int kFirstCoinInhibit = 128;
constexpr int kLastCoinInhibit = 159;
constexpr int kFirstCoinAlarm = 253;
constexpr std::array kCoinAlarms{"Data block request", "Flight deck open",
                                 "Unspecified alarm code"};

struct BillStatus {
    Text text;
    BillEffect effect = BillEffect::None;
};

/// By event code.
constexpr auto kBillStatuses = std::to_array<BillStatus>({
    {Text::MasterInhibitActive, BillEffect::MasterInhibited},
    {Text::BillReturnedFromEscrow, BillEffect::NoteGone},
    {Text::ValidationFail},
    {Text::TransportProblem, BillEffect::NoteGone},
    {Text::SerialInhibit, BillEffect::NoteGone},
    {Text::HardwareInhibit, BillEffect::NoteGone},
    {Text::UnsafeJam, BillEffect::Stopped},
    {Text::BillJammedInStacker},
    {Text::BillPulledBack, BillEffect::Stopped},
    {Text::BillTamper, BillEffect::Stopped},
    {Text::StackerOk},
    {Text::StackerRemoved},
    {Text::StackerInserted},
    {Text::StackerFault},
    {Text::StackerFull},
    {Text::StackerJam, BillEffect::Stopped},
    {Text::SafeJam, BillEffect::Stopped},
    {Text::OptoFraud},
    {Text::StrimFraud},
});

constexpr std::uint8_t kBarCodeDetected = 20;
constexpr std::uint8_t kBarCodeBill = 255;

}  // namespace

QString coin_event_line(const Event& event) {
    if (event.a != 0) {
        return QString("Ch %1 accepted route %2").arg(event.a).arg(event.b);
    }
    if (event.b < kCoinErrors.size()) {
        return kCoinErrors[event.b];
    }
    if (event.b >= kFirstCoinInhibit && event.b <= kLastCoinInhibit) {
        return QString("Inhibit coin ch%1").arg(event.b - kFirstCoinInhibit + 1);
    }
    return event.b >= kFirstCoinAlarm ? kCoinAlarms[event.b - kFirstCoinAlarm] : "";
}

QString payout_event_line(const Event& event) {
    return QString("C rem:%1,C Paid:%2 C unpaid:%3").arg(event.a).arg(event.b).arg(event.c);
}

QString bill_event_line(const Event& event) {
    if (event.a == 0) {
        if (event.b < kBillStatuses.size()) {
            return GetString(kBillStatuses[event.b].text);
        }
        return event.b == kBarCodeDetected ? GetString(Text::BarcodeDetected) : "";
    }
    const bool stacked = bill_event_effect(event) == BillEffect::Credit;
    if (event.a <= kChannelCount) {
        return channel_name(event.a) + GetString(stacked ? Text::NoteStacked : Text::NoteInEscrow);
    }
    if (event.a == kBarCodeBill) {
        return GetString(stacked ? Text::CreditBarcodeAccepted : Text::CreditBarcodeInEscrow);
    }
    return {};
}

BillEffect bill_event_effect(const Event& event) {
    if (event.a != 0) {
        return event.b == 0 ? BillEffect::Credit : BillEffect::Escrow;
    }
    if (event.b < kBillStatuses.size()) {
        return kBillStatuses[event.b].effect;
    }
    return event.b == kBarCodeDetected ? BillEffect::BarCodeRead : BillEffect::None;
}

QString channel_name(int channel) {
    return numbered(Text::ChannelPrefix, channel);
}

}  // namespace tessmark::ccTalk
