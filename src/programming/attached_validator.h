#pragma once

#include <optional>

#include <QString>

#include "gxphost/session.h"
#include "programming/target.h"

/// Finding out what is at the other end of the line. The running handler must hold the port lease.
namespace tessmark::programming {

struct AttachedValidator {
    /// Of unknown family only when a software error keeps the validator from describing itself.
    Target target;
    QString firmware_text;
    /// Empty when the firmware does not know the question.
    std::optional<QString> dataset_code;
    /// As read, which may be a blank field. `identifying_serial_number` says what it proves.
    std::optional<std::uint32_t> serial_number;
    bool software_error = false;
};

/// The validator, or why there is none to work with. The reason has not been shown.
struct Enquiry {
    std::optional<AttachedValidator> validator;
    QString failure;
    /// Whether asking again later may help.
    bool may_recover = true;
};

enum class LinkProbe { OnDemand, Always };

/// Asks the validator at the current port and address what it is. When it demands the encrypted
/// link, a key is negotiated first, after which it takes plain commands until it restarts.
Enquiry identify_validator(Session& session, LinkProbe probe = LinkProbe::OnDemand);

/// Whether the current port would open now. Asks and tells nothing.
bool port_is_ready(const Session& session);

/// What a quick, silent look at the line finds.
struct Presence {
    bool answers = false;
    std::optional<std::uint32_t> serial_number;
};

Presence look_for_validator(Session& session);

/// The serial number as proof of which validator it is: empty when none was read, and when its
/// field is blank, which holds for any number of validators.
std::optional<std::uint32_t> identifying_serial_number(std::optional<std::uint32_t> serial_number);

}  // namespace tessmark::programming
