/*
 * Writes edited options back along one of two paths. For an older validator, config_steps lists
 * the requests, WriteConfigData sends them under one port guard, and a reset that must be answered
 * with OK completes the write. For a newer one, DownloadZR5Options builds and stores the option
 * image first, and only then changes the EEPROM switches, the flag byte and, through the watcher,
 * the image. A failure in the middle does not undo what went before, so written_before_image works
 * out what to tell the user.
 */
#include "options/note_validator/option_write.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "gxphost/device_operations.h"
#include "options/note_validator/option_image.h"
#include "services/error_trap.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::zr {
namespace {

using gxp::Function;

constexpr RetryParameters kConfigRetries{.timeout_seconds = 3, .retries = 2};
constexpr int kDownloadAttempts = 4;
constexpr const char* kImageFileName = "zropt.tmp";

enum class ConfigArea : std::uint8_t { Settings = 0, Record = 1, Channels = 2 };
/// The blocks of the record that an older validator takes.
constexpr std::array<std::uint8_t, 3> kWritableRecordBlocks{0, 4, 5};

// The parameters are the area, the block number and one block of data. The slice cuts off the
// rest, so a caller may pass a view that runs on to the end of its buffer.
Bytes ConfigBlockWrite(ConfigArea area, int number, ByteView data) {
    Bytes parameters{gxp::byte_of(area), narrow<std::uint8_t>(number)};
    append(parameters, data.slice(0, kBlockSize));
    return gxp::request(Function::WriteConfigBlock, parameters);
}

struct ConfigStep {
    Bytes request;
    // Only marked steps are counted for the bar's maximum, and only they advance it, so the two
    // agree.
    bool advances_progress = false;
};

// The order is sync, start, sync, record blocks, channel blocks, settings, end. Progress counts
// the second sync, record block 0 and each channel block, so three channel blocks make a bar of 5
// steps.
std::vector<ConfigStep> config_steps(const Record& built, const ValidatorOptions& options) {
    const Bytes sync = gxp::request(gxp::Command::Sync);
    const Bytes ConfigWriteStart = gxp::request(Function::StartConfigWrite);
    const Bytes ConfigWriteEnd = gxp::request(Function::EndConfigWrite);
    std::vector<ConfigStep> steps{{sync}, {ConfigWriteStart}, {sync, true}};
    for (const int block : kWritableRecordBlocks) {
        const ByteView data = ByteView(built).from(std::int64_t{block} * kBlockSize);
        steps.push_back({ConfigBlockWrite(ConfigArea::Record, block, data), block == 0});
    }
    const Bytes faces = encode_faces(Family::Older, options.ChannelAreaRead, options.FaceTable);
    for (int block = 0; block < std::ssize(faces) / kBlockSize; ++block) {
        const ByteView data = ByteView(faces).from(std::int64_t{block} * kBlockSize);
        // Channel blocks are numbered from 1, record blocks from 0.
        steps.push_back({ConfigBlockWrite(ConfigArea::Channels, block + 1, data), true});
    }
    steps.push_back({ConfigBlockWrite(ConfigArea::Settings, 1, build_settings_block(options))});
    steps.push_back({ConfigWriteEnd});
    return steps;
}

bool WriteConfigData(OptionLink& link, const Record& built, const ValidatorOptions& options) {
    // Built before the port is opened, so an error in the encoding comes before anything is sent.
    const std::vector<ConfigStep> steps = config_steps(built, options);
    link.begin_progress(static_cast<int>(
        std::count_if(steps.begin(), steps.end(), std::mem_fn(&ConfigStep::advances_progress))));
    const ScopeExit hide_progress([&link] { link.end_progress(); });
    const PortGuard port = link.open_port();
    if (!port) {
        return false;
    }
    link.commands().set_retry_parameters(kConfigRetries);
    for (const ConfigStep& step : steps) {
        // The first failure ends the list, also in the middle, and write_older_options then sends
        // no reset.
        if (!link.ask(step.request)) {
            return false;
        }
        if (step.advances_progress) {
            link.advance_progress();
        }
    }
    return true;
}

/// 0 for a validator that has none. Empty when it is not known, as the wrong program must not run.
std::optional<std::uint8_t> read_unit_code(OptionLink& link, const Features& has) {
    const PortGuard port = link.open_port();
    if (!port) {
        return std::nullopt;
    }
    if (!has.unit_code_query) {
        return 0;
    }
    const GxpReply reply = link.commands().send_command(Function::UnitType);
    // These two refusals mean that there is no code to read. Other failures are reported by
    // link.check and stop the write.
    if (reply.is(gxp::Reply::CommandNotKnown) || reply.is(gxp::Reply::CannotProcess)) {
        return 0;
    }
    return link.check(reply, 1) ? std::optional(reply[1]) : std::nullopt;
}

/// Whether `step` ran without an error. If not, `complaint` is shown in place of the error box,
/// with the error's file and reason.
bool attempt(Prompts& prompts, const QString& complaint, const std::function<void()>& step) {
    // Only RuntimeError is turned into a warning; other exceptions pass through to the caller.
    try {
        step();
        return true;
    } catch (const RuntimeError& error) {
        prompts.warn(complaint + '\n' + shown_error(error));
        return false;
    }
}

// Has to match the conditions in write_eeprom_switches, because written_before_image relies on it
// to say what was written.
bool writes_eeprom_switches(const ValidatorOptions& options) {
    return !options.lacks_eeprom && (options.has.sio || options.has.writes_cctalk_settings);
}

// True also when there is nothing to write. edit_ee_block closes the port itself, so no guard is
// taken here, and the DES switch is tried only after the SIO options succeeded or were not needed.
bool write_eeprom_switches(OptionLink& link, const ValidatorOptions& options) {
    const auto write = [&](std::uint8_t number, void (*encode)(const Entries&, EeBlock&)) {
        return link.edit_ee_block(number, EeLayout::ZR5Type,
                                  [&](EeBlock& block) { encode(options.entries, block); });
    };
    return options.lacks_eeprom ||
           ((!options.has.sio || write(eeprom::kSioBlock, encode_sio_options)) &&
            (!options.has.writes_cctalk_settings || write(eeprom::kDesBlock, encode_des_switch)));
}

bool write_flag_byte(OptionLink& link, const ValidatorOptions& options) {
    const PortGuard port = link.open_port();
    // The port must open even when there is no flag byte to write; without one the result is then
    // true.
    return port &&
           (!options.has.flag_byte ||
            link.ask(gxp::request(Function::OptionByte, {gxp::kWrite, build_flags(options)})));
}

/// The last attempt.
DownloadWatcher::Start start_download(const QString& path, DownloadWatcher& watcher,
                                      const DownloadWatcher::Observer& observer) {
    // The counter runs 4, 3, 2, 1, so there are at most four starts, and the last failure goes
    // back to the caller with its code.
    for (int left = kDownloadAttempts;; --left) {
        DownloadWatcher::Start started = watcher.start_ram_file(path, observer);
        if (started || left == 1) {
            return started;
        }
    }
}

}  // namespace

bool require_default_address(Session& session) {
    const bool is_default = session.commands().get_address() == 0;
    if (!is_default) {
        session.prompts().fail(GetString(Text::DownloadError) + " : " +
                               GetString(Text::GxpAddress) + " > 0");
    }
    return is_default;
}

bool require_same_validator(Session& session, const ValidatorOptions& options) {
    // The queries leave the port open.
    const PortGuard port([&session] { session.commands().close_port(); });
    const auto differs = [&session](Text complaint) {
        session.prompts().tell(GetString(complaint));
        return false;
    };
    if (GetSerialNumber(session) != options.ReadSerial) {
        return differs(Text::UnitSerialNumberChanged);
    }
    // identify leaves ReadFirmware unset for a validator that it knows by its refusal, so the
    // older family is not compared.
    if (options.firmware.is_newer() && GetFullFirmware(session) != options.ReadFirmware) {
        return differs(Text::UnitFirmwareChanged);
    }
    return GetDataset(session) == options.ReadDataset || differs(Text::UnitDatasetChanged);
}

bool write_older_options(OptionLink& link, const Record& built, const ValidatorOptions& options) {
    if (!link.trapped("WriteConfigData", [&] { return WriteConfigData(link, built, options); })) {
        return false;
    }
    // The validator keeps the blocks only when its reset follows, so only an OK to that confirms
    // them.
    const PortGuard port = link.open_port();
    const bool confirmed = port && link.commands().send_command(gxp::Command::Reset).ok();
    if (!confirmed) {
        link.prompts().warn(GetString(Text::OlderOptionsNotConfirmed));
    }
    return confirmed;
}

std::optional<int> DownloadZR5Options(OptionLink& link, const Record& built,
                                      const ValidatorOptions& options, DownloadWatcher& watcher,
                                      const DownloadWatcher::Observer& observer) {
    const auto unit_code = read_unit_code(link, options.has);
    if (!unit_code) {
        return std::nullopt;
    }
    const QString program =
        link.session().program_file(option_program_name(options.firmware.ModelName, *unit_code));
    Bytes image;
    // Kept outside store because the download below needs the file's path again.
    std::optional<PrivateFolder> folder;
    const auto build = [&] {
        image = option_image(read_option_program(program), built, options, Destination::Device);
    };
    const auto store = [&] {
        write_file_atomically(folder.emplace().file(kImageFileName), image, Readers::OwnerOnly);
    };
    Prompts& prompts = link.prompts();
    // The order matters: the image is built and on disk before write_eeprom_switches makes the
    // first change to the validator.
    if (!attempt(prompts, GetString(Text::ErrorOpeningOptionFile) + ' ' + program, build) ||
        !attempt(prompts, GetString(Text::ErrorCreatingTempOptionFile), store) ||
        !write_eeprom_switches(link, options)) {
        return std::nullopt;
    }
    if (!write_flag_byte(link, options)) {
        // Passes false because the flag byte did not go through; only EEPROM switches can have
        // been written.
        if (const auto written = written_before_image(options, false)) {
            prompts.warn(GetString(*written));
        }
        return std::nullopt;
    }
    const auto started = start_download(folder->file(kImageFileName), watcher, observer);
    if (!started) {
        report_download_failure(prompts, started.failure, options);
        return std::nullopt;
    }
    return started.block_count;
}

// The argument with_flag_byte counts only if the validator has a flag byte. With SIO options
// written and no flag byte the result is EepromWrittenNotImage; with neither it is empty.
std::optional<Text> written_before_image(const ValidatorOptions& options, bool with_flag_byte) {
    const bool switches = writes_eeprom_switches(options);
    const bool flag_byte = with_flag_byte && options.has.flag_byte;
    if (switches && flag_byte) {
        return Text::EepromAndFlagByteWrittenNotImage;
    }
    if (switches || flag_byte) {
        return switches ? Text::EepromWrittenNotImage : Text::FlagByteWrittenNotImage;
    }
    return std::nullopt;
}

void report_download_failure(Prompts& prompts, std::int32_t code, const ValidatorOptions& options) {
    QString text = GetString(Text::DownloadError) + ' ' + Global::DownloadResultName(code);
    // DownloadZR5Options starts the download only after write_flag_byte succeeded, hence true.
    if (const auto written = written_before_image(options, true)) {
        text += "\r\n" + GetString(*written);
    }
    prompts.warn(text);
}

}  // namespace tessmark::zr
