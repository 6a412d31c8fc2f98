#include "cctalk/tool/event_names.h"

#include <array>

#include "cctalk/bus/codes.h"
#include "services/texts.h"

namespace tessmark::ccTalk {
namespace {

/// By error code.
constexpr std::array kCoinErrors{
    Text::CoinNoEvents,
    Text::CoinRejectCoin,
    Text::CoinInhibitedCoin,
    Text::CoinMultipleWindow,
    Text::CoinWakeupTimeout,
    Text::CoinValidationTimeout,
    Text::CoinCreditSensorTimeout,
    Text::CoinSorterOptoTimeout,
    Text::CoinSecondCloseCoin,
    Text::CoinAcceptGateNotReady,
    Text::CoinCreditSensorNotReady,
    Text::CoinSorterNotReady,
    Text::CoinRejectCoinNotCleared,
    Text::CoinValidSensorNotReady,
    Text::CoinCreditSensorBlocked,
    Text::CoinSorterOptoBlocked,
    Text::CoinCreditSequenceError,
    Text::CoinGoingBackwards,
    Text::CoinTooFast,
    Text::CoinTooSlow,
    Text::CoinStrimAttempt,
    Text::CoinDceOptoTimeout,
    Text::CoinDceOptoNotSeen,
    Text::CoinCreditSensorTooEarly,
    Text::CoinRepeatedSequentialTrip,
    Text::CoinRejectSlug,
    Text::CoinRejectSensorBlocked,
    Text::CoinGamesOverload,
    Text::CoinMaxPulseExceeded,
};

constexpr int kFirstCoinInhibit = 128;
constexpr int kLastCoinInhibit = 159;
constexpr int kFirstCoinAlarm = 253;
constexpr std::array kCoinAlarms{Text::CoinDataBlockRequest, Text::CoinFlightDeckOpen,
                                 Text::CoinUnspecifiedAlarm};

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
        return GetString(Text::CoinAcceptedRoute).arg(event.a).arg(event.b);
    }
    if (event.b < kCoinErrors.size()) {
        return GetString(kCoinErrors[event.b]);
    }
    if (event.b >= kFirstCoinInhibit && event.b <= kLastCoinInhibit) {
        return GetString(Text::CoinInhibitedChannel).arg(event.b - kFirstCoinInhibit + 1);
    }
    return event.b >= kFirstCoinAlarm ? GetString(kCoinAlarms[event.b - kFirstCoinAlarm]) : "";
}

QString payout_event_line(const Event& event) {
    return GetString(Text::PayoutCounts).arg(event.a).arg(event.b).arg(event.c);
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
