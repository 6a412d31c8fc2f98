#include "programming/dataset_upload.h"

#include <set>

#include "base/download_header.h"
#include "formats/blocks.h"
#include "formats/datasets/note_validator_layout.h"
#include "formats/datasets/zr3_dataset.h"
#include "formats/datasets/zr3_layout.h"
#include "gxphost/device_operations.h"
#include "gxphost/older_memory.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

using namespace zr3_layout;
using gxp::kMemoryBlockSize;
using older_memory::kParameters;

constexpr int kHeaderSize = OlderHeader::kBlockSize;
constexpr int kFaceCount = kHeaderSize + parameter_block::kNumberOfFaces;

/// Ends the upload. Without a text, by the observer's wish.
struct Stop {
    std::optional<Text> reason;
};

/// Puts the image together in the order of the file: header, parameters, face table, face data.
class Reader {
public:
    Reader(Session& session, const FormatContext& context, const UploadObserver& observer)
        : commands_(session.commands()), checksum_(context.checksum()), observer_(observer) {}

    Bytes read(const Target& validator) {
        read_until(kFaceTable, kParameters - kHeaderSize);
        faces_ = image_[kFaceCount];
        if (faces_ == 0) {
            throw Stop{Text::NoCurrencyData};
        }
        read_face_table();
        // An SPF dataset has a valid TUBE checksum too, so it is tried first.
        const bool is_spf = matches(kSpfCrc, spf_length());
        const bool is_tube = matches(kTubeCrc, std::int64_t{faces_} * kTubeBlockSize);
        if (!is_spf && !is_tube) {
            throw Stop{Text::NoStoredChecksumMatches};
        }
        write_header(type_code(validator, is_spf ? "SPF" : "TUBE"));
        return image_;
    }

private:
    MemoryBlock read_block(std::int64_t address) {
        const auto block = older_memory::read(commands_, address);
        if (!block) {
            throw Stop{Text::ReadCommandError};
        }
        return *block;
    }

    /// Fills the image up to `end`, from the memory in which its byte 0 would lie at `origin`.
    void read_until(std::int64_t end, std::int64_t origin) {
        const auto blocks = static_cast<int>(round_up(end, kMemoryBlockSize) / kMemoryBlockSize);
        while (std::ssize(image_) < end) {
            append(image_, read_block(origin + std::ssize(image_)));
            if (!observer_(static_cast<int>(image_.size() / kMemoryBlockSize), blocks)) {
                throw Stop{};
            }
        }
    }

    void read_face_table() {
        const std::int64_t size = round_up(faces_ * face_entry::kSize, kMemoryBlockSize);
        for (std::int64_t depth = kMemoryBlockSize; depth <= size; depth += kMemoryBlockSize) {
            const MemoryBlock block = read_block(kParameters - depth);
            for (int at = kMemoryBlockSize - face_entry::kSize; at >= 0; at -= face_entry::kSize) {
                append(image_, ByteView(block).slice(at, face_entry::kSize));
            }
        }
        data_start_ = kFaceTable + size;
        data_room_ = kParameters - size - kFaceDataAddress;
    }

    /// The length of the face data if it were SPF blocks; 0 when those would not begin where the
    /// faces do, which spares reading far beyond a TUBE dataset.
    std::int64_t spf_length() {
        std::set<std::int64_t> starts;
        for (int face = 0; face < faces_; ++face) {
            starts.insert(ByteView(image_).le32(kFaceTable + face * face_entry::kSize +
                                                face_entry::kPosition));
        }
        std::int64_t length = 0;
        for (int face = 0; face < faces_; ++face) {
            if (length >= data_room_ || !starts.contains(kFaceDataAddress + length)) {
                return 0;
            }
            length += read_block(kFaceDataAddress + length).front() * kSpfItemSize + kSpfFixedSize;
        }
        return length;
    }

    bool matches(int stored_crc, std::int64_t length) {
        if (length == 0 || length > data_room_) {
            return false;
        }
        read_until(data_start_ + length, kFaceDataAddress - data_start_);
        return checksum_.CalcCRC(image_, data_start_, length) == ByteView(image_).le16(stored_crc);
    }

    /// The code for the validator's sensors, or else the format's first, which is the plain one.
    static int type_code(const Target& validator, std::string_view format) {
        int code = 0;
        for (const ZR3TypeCode& type : zr3_type_codes()) {
            const bool for_sensors =
                validator.unit_code != 0 && head_of_detector(type.detector) == validator.unit_code;
            if (from_latin1(type.model) == validator.model && type.dataset_type == format &&
                (code == 0 || for_sensors)) {
                code = type.code;
            }
        }
        return code;
    }

    void write_header(int type_code) {
        ByteEditor image(image_);
        image.set_le16(OlderHeader::kBlockCount, image.length() / OlderHeader::kBlockSize);
        image.set_bytes(OlderHeader::kMagic, bytes_of(kDownloadMagic));
        image.set_u8(OlderHeader::kContent, OlderHeader::kDataset);
        image.set_u8(OlderHeader::kTypeCode, type_code);
        image.set_le16(OlderHeader::kDatasetCrc, checksum_.CalcCRC(image_, kHeaderSize));
    }

    GXPCommands& commands_;
    mCheckSum& checksum_;
    const UploadObserver& observer_;
    Bytes image_ = Bytes(kHeaderSize);
    int faces_ = 0;
    std::int64_t data_start_ = 0;
    std::int64_t data_room_ = 0;
};

}  // namespace

Upload upload_dataset(Session& session, const UploadObserver& observer) {
    const Enquiry found = identify_validator(session);
    if (!found.validator) {
        return {.failure = found.failure};
    }
    const auto failure = [&](const std::optional<Text>& reason) {
        return Upload{nullptr, reason ? GetString(*reason) : QString(), found.validator};
    };
    if (found.validator->target.family != Family::Older) {
        return failure(Text::UploadOnlyFromOlderFamily);
    }
    const PortGuard port = session.open_port();
    if (!port || !session.commands().sync()) {
        return failure(Text::NoCommunicationToValidator);
    }
    const FormatContext context(session.program_folder(), session.prompts());
    const auto file = std::make_shared<PRVDownloadFile>(context);
    try {
        file->OpenArray(Reader(session, context, observer).read(found.validator->target));
    } catch (const Stop& stop) {
        return failure(stop.reason);
    }
    return {file, {}, found.validator};
}

bool validator_answers(Session& session) {
    PortGuard port = open_reported(session);
    if (!port) {
        return false;
    }
    GXPCommands& commands = session.commands();
    commands.set_retry_parameters({.timeout_seconds = 1, .retries = 1});
    commands.set_baud();
    const bool answers = commands.sync();
    port.close();
    if (!answers) {
        session.prompts().warn(GetString(Text::NoCommunicationToValidator));
    }
    return answers;
}

}  // namespace tessmark::programming
