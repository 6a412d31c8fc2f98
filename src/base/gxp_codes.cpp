#include "base/gxp_codes.h"

#include <utility>

namespace tessmark::gxp {
namespace {

template <class Code>
using Name = std::pair<Code, std::string_view>;

constexpr Name<Command> kCommandNames[] = {
    {Command::SetInhibits, "SET_INHIBITS"},
    {Command::SetupRequest, "SETUP REQUEST"},
    {Command::Poll, "POLL"},
    {Command::RejectNote, "REJECT_NOTE"},
    {Command::Disable, "DISABLE"},
    {Command::Enable, "ENABLE"},
    {Command::SerialNumber, "SERIAL NUMBER"},
    {Command::Sync, "SYNC"},
    {Command::LastReject, "LAST REJECT"},
    {Command::Hold, "HOLD"},
    {Command::Expansion, "EXPANSION COMMAND"},
};

constexpr Name<Function> kFunctionNames[] = {
    {Function::DatasetCode, "GET_DATASET_CODE"},
    {Function::FullFirmware, "GET_FULL_FIRMWARE"},
    {Function::ConfigTableStart, "GET_CONFIG_TABLE_START"},
};

constexpr Name<Reply> kReplyNames[] = {
    {Reply::Ok, "OK"},
    {Reply::SlaveReset, "SLAVE_RESET"},
    {Reply::CommandNotKnown, "COMMAND_NOT_KNOWN"},
    {Reply::WrongParameterCount, "WRONG_No_PARAMETERS"},
    {Reply::ParameterOutOfRange, "PARAMETER_OUT_RANGE"},
    {Reply::CannotProcess, "COMMAND_NOT_PROCESS"},
    {Reply::SoftwareError, "SOFTWARE_ERROR"},
};

constexpr Name<Event> kEventNames[] = {
    {Event::Stacking, "STACKING"},
    {Event::DataReady, "DATA_READY"},
    {Event::CalDataReady, "CAL_DATA_READY"},
    {Event::Dispensed, "DISPENSED"},
    {Event::Floating, "FLOATING"},
    {Event::Floated, "FLOATED"},
    {Event::Dispensing, "DISPENSING"},
    {Event::Stored, "STORED"},
    {Event::NoteClearedFront, "Dispensing"},
    {Event::NoteClearedCashBox, "DISPENSED"},
    {Event::FraudAttempt, "FRAUD ATTEMPT"},
    {Event::StackerFull, "STACKER FULL"},
    {Event::Disabled, "DISABLED"},
    {Event::UnsafeJam, "UNSAFE JAM"},
    {Event::SafeJam, "SAFE JAM"},
    {Event::Stacked, "STACKED"},
    {Event::Rejected, "REJECTED"},
    {Event::Rejecting, "REJECTING"},
    {Event::Credit, "CREDIT"},
    {Event::NoteRead, "NOTE_READ"},
    {Event::SlaveReset, "SLAVE_RESET"},
};

template <class Code, std::size_t Count>
std::optional<std::string_view> find_name(const Name<Code> (&names)[Count], Code wanted) {
    for (const auto& [code, name] : names) {
        if (code == wanted) {
            return name;
        }
    }
    return std::nullopt;
}

Bytes joined(Bytes head, const Bytes& tail) {
    append(head, tail);
    return head;
}

}  // namespace

Bytes request(Command command, const Bytes& parameters) {
    return joined({byte_of(command)}, parameters);
}

Bytes request(Function function, const Bytes& parameters) {
    return joined(request(Command::Expansion, {byte_of(Group::Engineering), byte_of(function)}),
                  parameters);
}

Bytes request(Diagnostic diagnostic, const Bytes& parameters) {
    return joined(request(Function::Diagnostics, {byte_of(diagnostic)}), parameters);
}

Bytes request(EncryptedFunction function, const Bytes& parameters) {
    return joined(request(Command::Expansion, {byte_of(Group::Encrypted), byte_of(function)}),
                  parameters);
}

Bytes memory_request(AddressWidth width, std::int64_t address) {
    Bytes bytes = request(Function::Memory, {kRead});
    append_number(bytes, static_cast<int>(width), ByteOrder::Big, address);
    return bytes;
}

std::optional<std::string_view> name_of(Command command) {
    return find_name(kCommandNames, command);
}

std::optional<std::string_view> name_of(Function function) {
    return find_name(kFunctionNames, function);
}

std::optional<std::string_view> name_of(Reply reply) {
    return find_name(kReplyNames, reply);
}

std::optional<std::string_view> name_of(Event event) {
    return find_name(kEventNames, event);
}

}  // namespace tessmark::gxp
