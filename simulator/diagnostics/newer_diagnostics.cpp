#include "simulator/diagnostics/newer_diagnostics.h"

#include <utility>

#include "simulator/device.h"
#include "simulator/layouts.h"
#include "simulator/samples/samples.h"

namespace tessmark::sim {
namespace {

using enum Setting;

constexpr int kProgramBaud = 19200;
constexpr std::uint8_t kReplyStart = 0x50;
constexpr std::uint8_t kAck = 0x20;
constexpr std::uint8_t kNack = 0x10;
/// The start byte, the length, the code and the check byte.
constexpr std::size_t kFraming = 4;

enum Status : std::uint8_t {
    kIdle = 0x00,
    kDriving = 0x40,
    kAwaitingPaper = 0x45,
    kAborted = 0x46,
    kFirstPosition = 0x50,
    kFirstLens = 0x60,
    kStackerMotor = 0x70,
    kStackerSensors = 0x71,
};

constexpr int kPollsForPaper = 6;
constexpr std::uint16_t kSlots = 0x8123;

constexpr std::uint32_t kCalibrationArray = 0x40000000;
constexpr std::size_t kCalibrationSize = 512;
constexpr std::size_t kCalibrationPartSize = 128;

}  // namespace

NewerDiagnostics::NewerDiagnostics(Device& device) : TestRig(device), board_(state().hardware) {
    NewerDiagnostics::calibrate();
}

Files NewerDiagnostics::programs() {
    Files files;
    for (const Hardware& hardware :
         {Hardware(Model::ZR5), Hardware(Model::ZR5, kSyncSensorUnit), Hardware(Model::ZR60),
          Hardware(Model::ZR60, kSyncSensorUnit)}) {
        const SensorBoard board(hardware);
        files[board.program_name] =
            samples::program(hardware, layout::header::kRamProgram, board.program_name);
        files[board.index_name] = board.index_file();
    }
    return files;
}

std::vector<std::string> NewerDiagnostics::parts() const {
    std::vector<std::string> names{"drive-forward", "drive-reverse"};
    if (!board_.zr60) {
        names.insert(names.end(), {"stacker-forward", "stacker-reverse"});
    }
    for (std::size_t sensor = 0; sensor < board_.sensors.size(); ++sensor) {
        names.push_back(board_.part_name(sensor));
    }
    return names;
}

void NewerDiagnostics::calibrate() {
    Bytes array(kCalibrationSize);
    for (std::size_t sensor = 0; sensor < board_.sensors.size(); ++sensor) {
        const int own = static_cast<int>(sensor);
        const int drive =
            is_faulty(board_.part_name(sensor)) ? UINT8_MAX : 100 + 2 * own + calibrations() % 8;
        const auto put = [&](Setting which, int value) {
            put_be(array, {SensorBoard::offset_of(sensor, which)}, value);
        };
        put(PaperTarget, 180 + own);
        put(PaperLevel, 178 + own);
        put(PathTarget, 60 + own);
        put(PathLevel, 61 + own);
        put(InitialDrive, drive - 1);
        put(WorkingDrive, drive);
        put(InitialGain1, drive - 40);
        put(InitialGain2, 10 + own);
        put(WorkingGain1, drive - 39);
        put(WorkingGain2, 11 + own);
        put(Adc, 20 + own);
        put(Clear, 200 + own);
        put(Detect, 140 + own);
    }
    state().memory.write(kCalibrationArray, array);
}

std::uint8_t NewerDiagnostics::setting(std::size_t sensor, Setting which) const {
    return state()
        .memory.read(kCalibrationArray + SensorBoard::offset_of(sensor, which), 1)
        .front();
}

Reply NewerDiagnostics::calibration_block(ByteSpan parameters) const {
    const std::size_t part = parameters.empty() ? 0 : parameters.front();
    return Reply::ok(
        state().memory.read(kCalibrationArray + part * kCalibrationPartSize, kCalibrationPartSize));
}

std::optional<Reply> NewerDiagnostics::handle(const Request& request) {
    // Where the firmware keeps its own text.
    if (request.is({code::kExpansion, code::kEngineering, code::kMemory, code::kRead, 0xFE, 0x00,
                    0x00, 0x20})) {
        Bytes text = ascii(state().firmware);
        pad_to(text, kCalibrationPartSize);
        return Reply::ok(text);
    }
    return TestRig::handle(request);
}

void NewerDiagnostics::on_reset() {
    TestRig::on_reset();
    running_ = false;
    received_.clear();
    paper_polls_.reset();
    statuses_.clear();
    results_.clear();
}

void NewerDiagnostics::on_download(const Download& download) {
    if (download.kind == Download::Kind::RamProgram &&
        begins_with(cut(download.image, layout::kHeaderSize), ascii(board_.program_name))) {
        on_reset();
        running_ = true;
        device().take_line(*this, kProgramBaud);
    }
}

void NewerDiagnostics::receive(ByteSpan bytes) {
    for (const std::uint8_t byte : bytes) {
        if (!running_ || (received_.empty() && byte != board_.start_byte)) {
            continue;
        }
        received_.push_back(byte);
        if (received_.size() >= kFraming && received_.size() == received_[1] + kFraming) {
            answer(std::exchange(received_, {}));
        }
    }
}

void NewerDiagnostics::answer(ByteSpan frame) {
    const std::uint8_t command = frame[2];
    Bytes this_occasion{kOccasion, command};
    if (command == kStatus && !paper_polls_ && statuses_.empty() && !results_.empty()) {
        this_occasion.push_back(test_);
    }
    const auto fault = device().strike(this_occasion);
    const auto strikes = [&](FaultKind kind) { return fault && fault->kind == kind; };
    if (strikes(FaultKind::Silence) || strikes(FaultKind::Unplug)) {
        return;
    }
    Bytes body{kNack};
    if (strikes(FaultKind::Refusal) && !fault->reply.empty()) {
        body = fault->reply;
    } else if (xor_of(frame) == 0) {
        body = execute(command, cut(frame, 3, frame[1]));
    }
    Bytes reply = joined({Bytes{kReplyStart}, big_endian(body.size() - 1, 1), body});
    reply.push_back(strikes(FaultKind::BadCrc) ? ~xor_of(reply) : xor_of(reply));
    if (strikes(FaultKind::ShortReply)) {
        reply.resize(std::min(reply.size(), fault->length));
    }
    if (!strikes(FaultKind::LostReply)) {
        device().send(reply);
    }
    if (command == kReset && body.front() == kAck) {
        device().restart();
    }
}

Bytes NewerDiagnostics::execute(std::uint8_t command, ByteSpan data) {
    if (command == kStatus) {
        return joined({Bytes{kAck}, poll()});
    }
    paper_polls_.reset();
    statuses_.clear();
    results_.clear();
    test_ = command;
    const bool obeyed = command == kSequence || command == kReset ||
                        (command == kPositionTest && start_position_test(data)) ||
                        (command == kLensTest && start_lens_test(data)) ||
                        (command == kStackerTest && start_stacker_test());
    if (obeyed) {
        commands_.push_back(command);
    }
    return {obeyed ? kAck : kNack};
}

Bytes NewerDiagnostics::poll() {
    if (paper_polls_) {
        if (*paper_polls_ == 0) {
            return {kAborted};
        }
        --*paper_polls_;
        if (has_paper()) {
            paper_polls_.reset();
        }
        return {kAwaitingPaper};
    }
    if (!statuses_.empty()) {
        const std::uint8_t status = statuses_.front();
        statuses_.pop_front();
        return {status};
    }
    return results_.empty() ? Bytes{kIdle} : results_;
}

Bytes NewerDiagnostics::measure(std::size_t sensor, ByteSpan group, const Bytes& targets) const {
    const bool good = !is_faulty(board_.part_name(sensor)) && begins_with(group, targets);
    const bool status = board_.sync ? !good : good;
    Bytes reply = joined({cut(group, 0, targets.size()),
                          Bytes{setting(sensor, WorkingDrive), setting(sensor, Adc), status,
                                setting(sensor, WorkingGain1), setting(sensor, WorkingGain2)}});
    reply.resize(group.size());
    return reply;
}

std::uint8_t NewerDiagnostics::working_bits(const std::string& first,
                                            const std::string& second) const {
    return (is_faulty(first) ? 0 : 1) | (is_faulty(second) ? 0 : 2);
}

bool NewerDiagnostics::start_position_test(ByteSpan data) {
    const std::size_t size = board_.position_group_size;
    if (data.size() != board_.positions * size) {
        return false;
    }
    for (std::size_t number = 0; number < board_.positions; ++number) {
        const std::size_t sensor = board_.first_position + number;
        const ByteSpan group = cut(data, number * size, size);
        // The pair code and the kind of sensor are taken as they come.
        const Bytes start = board_.sync ? Bytes{group[0], group[1], setting(sensor, PathTarget)}
                                        : Bytes{setting(sensor, WorkingDrive), setting(sensor, Adc),
                                                setting(sensor, PaperTarget)};
        const Bytes levels{setting(sensor, Clear), setting(sensor, Detect),
                           static_cast<std::uint8_t>(sensor), group[6]};
        extend(results_, measure(sensor, group, joined({start, levels})));
    }
    extend(results_, joined({big_endian(kSlots, 2), big_endian(kSlots, 2),
                             Bytes{working_bits("drive-forward", "drive-reverse")}}));
    statuses_ = {kFirstPosition, kDriving};
    return true;
}

bool NewerDiagnostics::start_lens_test(ByteSpan data) {
    const std::size_t size = board_.lens_group_size;
    if (data.size() != board_.lens_groups * size + 1) {
        return false;
    }
    for (std::size_t sensor = 0; sensor < board_.lens_groups; ++sensor) {
        const Bytes targets{board_.sync ? std::uint8_t{0} : setting(sensor, WorkingDrive),
                            setting(sensor, Adc), setting(sensor, PaperTarget),
                            setting(sensor, PathTarget), static_cast<std::uint8_t>(sensor)};
        extend(results_, measure(sensor, cut(data, sensor * size, size), targets));
        statuses_.push_back(kFirstLens + sensor);
    }
    const bool flap_works = !is_faulty(board_.part_name(board_.first_position + 4));
    extend(results_, Bytes{0, 0, flap_works});
    if (board_.zr60) {
        results_.push_back(working_bits("rear-one", "rear"));
    }
    // The last byte says whether the validator is to draw the paper in itself.
    if (data.back() != 0) {
        paper_polls_ = kPollsForPaper;
    }
    return true;
}

bool NewerDiagnostics::start_stacker_test() {
    if (board_.zr60) {
        return false;
    }
    statuses_ = {kStackerMotor, kStackerSensors};
    results_ = {working_bits("stacker-forward", "stacker-reverse"),
                working_bits("stacker-home", "stacker-up")};
    return true;
}

}  // namespace tessmark::sim
