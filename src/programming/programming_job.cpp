#include "programming/programming_job.h"

#include "programming/merged_file.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

using Verdict = Outcome::Verdict;

/// Also the least that a validator gets to leave its old program before it is asked.
constexpr Milliseconds kRestartLookInterval(500);

QString line(Text label, const QString& value) {
    return '\n' + GetString(label) + ": " + value;
}

bool is_for_newer_family(const Order& order) {
    const auto& entries = order.directory.entries;
    return std::any_of(entries.begin(), entries.end(), [](const DirectoryEntry& entry) {
        return entry.target.family != Family::Older;
    });
}

ProgrammingJob::Progress progress_of(const DownloadProgress& now, Family family) {
    // The packet download has no phases, and counts its blocks from 0.
    if (family == Family::Older) {
        return {GetString(Text::StageSendUpdateData), now.block + 1, now.block_count};
    }
    const QString stage = phase_text(now.ram.phase);
    switch (now.ram.phase) {
    case RAM_PHASE_RAM_CODE:
        return {stage, now.ram.current + 1, now.ram.total};
    case RAM_PHASE_UPDATE_DATA:
        return {stage, now.block, now.block_count};
    default:
        return {stage};
    }
}

bool holds(const AttachedValidator& validator, const PRVDownloadFile& file) {
    const QString code = dataset_code_of(file);
    return validator.firmware_text.startsWith(firmware_text_of(file)) &&
           validator.dataset_code.value_or(code).startsWith(code);
}

QString report_of(const AttachedValidator& validator) {
    const auto& serial = validator.serial_number;
    return (serial ? line(Text::SerialNumber, QString::number(*serial)) : "") +
           line(Text::FirmwareVersion, validator.firmware_text) +
           (validator.dataset_code ? line(Text::DatasetVersion, *validator.dataset_code) : "");
}

/// Why the validator that answers now cannot be told to be the one that was programmed.
std::optional<Text> doubt_of_identity(const AttachedValidator& before,
                                      const AttachedValidator& after) {
    if (!before.serial_number) {
        // Usual for a validator that needs its download to mend a software error.
        return before.software_error ? Text::SerialNumberUnreadBeforeRecovery
                                     : Text::SerialNumberUnreadBefore;
    }
    if (!identifying_serial_number(before.serial_number)) {
        return Text::SerialNumberBlankBefore;
    }
    if (!after.serial_number) {
        return Text::SerialNumberUnreadAfter;
    }
    return identifying_serial_number(after.serial_number)
               ? std::nullopt
               : std::optional(Text::SerialNumberBlankAfter);
}

QString caption_of(const DirectoryEntry& entry) {
    const QString kind = entry.description.isEmpty() ? section_kind(entry) : entry.description;
    return entry.target.name() + "   " + entry.version() + "   " + kind;
}

}  // namespace

std::optional<Outcome> refusal_of_damage(const FileDirectory& directory) {
    for (const DirectoryEntry& entry : directory.entries) {
        if (!entry.intact) {
            return Outcome{
                Verdict::Refused,
                GetString(Text::ChecksumsDiffer) +
                    line(Text::FileChecksum, from_latin1(entry.file->FileChecksum())) +
                    line(Text::CalculatedChecksum, from_latin1(entry.file->CalcChecksum()))};
        }
    }
    return std::nullopt;
}

Choice choose_entry(const Order& order, const Target& validator, Prompts& prompts) {
    const std::vector<DirectoryEntry>& entries = order.directory.entries;
    if (order.entry && fits(*entries.at(*order.entry).file, validator)) {
        return {order.entry};
    }
    std::vector<std::size_t> fitting;
    QStringList captions;
    QStringList others;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (order.entry && entries[i].interface != entries[*order.entry].interface) {
            continue;
        }
        if (fits(*entries[i].file, validator)) {
            fitting.push_back(i);
            captions << caption_of(entries[i]);
        } else {
            others << entries[i].target.name();
        }
    }
    if (fitting.empty()) {
        others.removeDuplicates();
        QString text = GetString(Text::FileNotCompatible) +
                       line(Text::Validator, validator.name()) +
                       line(Text::File, others.join(", "));
        if (lacks_encryption(*entries.front().file, validator)) {
            text += '\n' + GetString(Text::SdTakesEncryptedDatasets);
        }
        return {.otherwise = {Verdict::Refused, text}};
    }
    const auto chosen = fitting.size() == 1 ? 0 : prompts.choose_candidate(captions);
    return chosen ? Choice{fitting.at(*chosen)}
                  : Choice{.otherwise = {Verdict::Cancelled, GetString(Text::NothingProgrammed)}};
}

ProgrammingJob::ProgrammingJob(Session& session, Milliseconds longest_restart)
    : session_(session), longest_restart_(longest_restart), watcher_(session) {}

Outcome ProgrammingJob::program(const std::vector<Order>& orders, const Observer& observer) {
    for (const Order& order : orders) {
        if (auto refusal = refusal_of_damage(order.directory)) {
            return *refusal;
        }
    }
    observer.progress({GetString(Text::GettingValidatorData)});
    const bool probe = std::any_of(orders.begin(), orders.end(), is_for_newer_family);
    const Enquiry found =
        identify_validator(session_, probe ? LinkProbe::Always : LinkProbe::OnDemand);
    if (!found.validator) {
        return {Verdict::Refused, found.failure};
    }

    std::vector<std::size_t> chosen;
    for (const Order& order : orders) {
        const Choice choice = choose_entry(order, found.validator->target, session_.prompts());
        if (!choice.entry) {
            return {choice.otherwise.verdict, choice.otherwise.text, found.validator};
        }
        chosen.push_back(*choice.entry);
    }

    Outcome outcome{Verdict::Refused, GetString(Text::NothingProgrammed)};
    for (std::size_t i = 0; i < orders.size() && (i == 0 || outcome.programmed()); ++i) {
        observer.sending(i, chosen[i]);
        const DirectoryEntry& entry = orders[i].directory.entries[chosen[i]];
        if (auto failure = send(entry, observer)) {
            outcome = *failure;
        } else {
            observer.progress({GetString(Text::WaitingForRestart)});
            outcome = confirm(entry, *found.validator);
        }
    }
    if (!outcome.validator) {
        outcome.validator = found.validator;
    }
    return outcome;
}

std::optional<Outcome> ProgrammingJob::send(const DirectoryEntry& entry, const Observer& observer) {
    // A file of the very bytes that were checked. As an array they would be counted in blocks of
    // the usual size, whatever their header says.
    const PrivateFolder folder;
    const QString path = folder.file("download");
    write_file_atomically(path, entry.file->FileToDownload());

    const auto show = [&](const DownloadProgress& now) {
        observer.progress(progress_of(now, entry.target.family));
    };
    observer.progress({GetString(Text::StageInitiateCommunication)});
    const auto started = watcher_.start_file(path, {.progress = show});
    const std::int32_t code = started ? watcher_.wait() : started.failure;
    if (started && code == DOWNLOAD_COMPLETE) {
        return std::nullopt;
    }
    return Outcome{Verdict::Failed, GetString(Text::DownloadError) + ": " +
                                        Global::DownloadResultName(code) + '\n' +
                                        GetString(Text::CheckCableAndRetry)};
}

Outcome ProgrammingJob::confirm(const DirectoryEntry& entry, const AttachedValidator& before) {
    // The echoes prove only that the bytes arrived. The validator judges them when it restarts,
    // and one with a USB port of its own takes the port away meanwhile.
    Enquiry found;
    const auto has_answered = [&] {
        found = port_is_ready(session_) ? identify_validator(session_) : Enquiry();
        return found.validator || !found.may_recover;
    };
    pause_for(kRestartLookInterval);
    wait_until(has_answered, longest_restart_, kRestartLookInterval);

    if (!found.validator) {
        return {Verdict::Unconfirmed, GetString(Text::DownloadUnconfirmed)};
    }
    const AttachedValidator& validator = *found.validator;
    const auto was = identifying_serial_number(before.serial_number);
    const auto is = identifying_serial_number(validator.serial_number);
    if (was && is && was != is) {
        return {Verdict::Unconfirmed, GetString(Text::AnotherValidatorAnswers)};
    }
    // Another validator may have taken its place during the restart, perhaps one that already
    // holds these versions, so only the same serial number on both sides vouches for the file. A
    // blank one is the same on any number of validators.
    if (const auto doubt = doubt_of_identity(before, validator)) {
        return {Verdict::Unconfirmed,
                GetString(*doubt) + report_of(validator) +
                    (validator.software_error ? '\n' + GetString(Text::ReplySoftwareError) : ""),
                validator};
    }
    if (validator.software_error) {
        return {Verdict::Failed,
                GetString(Text::DownloadError) + ": " + GetString(Text::ReplySoftwareError) + '\n' +
                    GetString(Text::ValidatorRejectedFile),
                validator};
    }
    if (!holds(validator, *entry.file)) {
        return {Verdict::Failed,
                GetString(Text::ValidatorReportsOtherVersion) + report_of(validator), validator};
    }
    return {Verdict::Programmed, GetString(Text::ProgrammingComplete) + report_of(validator),
            validator};
}

}  // namespace tessmark::programming
