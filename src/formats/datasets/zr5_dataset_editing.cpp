// The members of ZR5Dataset that change the shape of the image.

#include <utility>

#include "base/download_header.h"
#include "base/runtime_error.h"
#include "base/scope_exit.h"
#include "formats/blocks.h"
#include "formats/datasets/spf_loader.h"
#include "formats/datasets/zr5_dataset.h"
#include "formats/encryption_client.h"
#include "services/files.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark {
namespace {

/// Where the validator keeps the dataset part; face positions count from address 0.
constexpr int kDatasetAddress = 0x10000;
constexpr int kRecordFiller = 28;
constexpr int kRecordFillerSize = 4;

/// Throws OutOfRange for an empty part, which no validator could run.
ByteView non_empty(ByteView part) {
    if (part.empty()) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    return part;
}

/// Has one part encrypted into the client's DestinationFile.
bool encrypt_part(clsEncrpyt& client, void (clsEncrpyt::*request)(), int key, ByteView part,
                  const QString& path) {
    write_file_atomically(path, non_empty(part));
    client.SourceFile = path;
    client.DestinationFile = path + ".enc";
    client.EncryptionKey = key;
    (client.*request)();
    return client.Status == 0;
}

}  // namespace

template <class Edit>
bool ZR5Dataset::all_or_nothing(Edit edit) {
    Bytes before = image().to_bytes();
    bool done = false;
    const ScopeExit undo([&] {
        if (!done) {
            replace_image(std::move(before));
        }
    });
    done = edit();
    return done;
}

void ZR5Dataset::AddFace(const QString& filename, std::string_view name, int channel, int pulses) {
    if (Encrypted()) {
        prompts().tell(GetString(Text::NoAddFaceOnEncryptedDataset));
        return;
    }
    all_or_nothing([&] {
        append_face(filename, name, channel, pulses);
        return true;
    });
}

void ZR5Dataset::append_face(const QString& filename, std::string_view name, int channel,
                             int pulses) {
    const int face = NumberOfFaces() + 1;
    const std::int64_t offset = kFirstFaceBlock + FaceBlocksLength(face - 1);
    set_NumberOfFaces(face);
    set_FaceName(face, name);
    set_FaceChannel(face, channel);
    set_FacePulses(face, pulses);
    set_number(Field::FacePosition, kDatasetAddress + offset, face);
    editor().fill(face_record_start(face) + kRecordFiller, kRecordFillerSize, 0xFF);
    raise_highest_channel(channel);

    FaceProfile profile;
    mSpfLoader::LoadFaceFile(filename, profile);
    Bytes block(kFaceBlock.length(profile.sample_count));
    mSpfLoader::FaceToArray(profile, block);
    widen_note_range(profile.shortest_note, profile.longest_note);

    Bytes grown = image().to_bytes();
    grown.resize(dataset_start() + next_page(offset + std::ssize(block)));
    ByteEditor(grown).set_bytes(dataset_start() + offset, block);
    replace_image(std::move(grown));
    StoreDatasetChecksum();
}

void ZR5Dataset::SaveFace(int FaceNumber, const QString& FaceFile) const {
    if (Encrypted()) {
        prompts().tell(GetString(Text::NotOnEncryptedDatasets));
        return;
    }
    if (FaceNumber < 1 || FaceNumber > NumberOfFaces()) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    const std::int64_t offset = wide_number(Field::FacePosition, FaceNumber) - kDatasetAddress;
    write_file_atomically(FaceFile, face_block(dataset_start() + offset));
}

void ZR5Dataset::ReplaceRamFile(const QString& RamFileName) {
    if (Encrypted()) {
        return;
    }
    const Bytes ram_file = read_file(RamFileName);
    Bytes rebuilt = image().slice(0, kHeaderSize).to_bytes();
    append(rebuilt, non_empty(ram_file));
    append(rebuilt, image().from(dataset_start()));
    ByteEditor(rebuilt).set_be32(NewerHeader::kRamLength, std::ssize(ram_file));
    ByteEditor(rebuilt).set_u8(NewerHeader::kRamCheck, ByteView(ram_file).xor_sum());
    replace_image(std::move(rebuilt));
}

void ZR5Dataset::ReplaceDatasetPart(const QString& path) {
    const Bytes part = read_file(path);
    const std::int64_t length = round_up(std::ssize(part), kPageSize);
    Bytes rebuilt = image().slice(0, dataset_start()).to_bytes();
    append(rebuilt, non_empty(part));
    rebuilt.resize(dataset_start() + length);
    ByteEditor(rebuilt).set_be32(NewerHeader::kDataLength, length);
    replace_image(std::move(rebuilt));
}

bool ZR5Dataset::EncryptDataset(const DatasetKeys& keys, const EncryptionService& service) {
    if (Encrypted()) {
        prompts().tell(GetString(Text::DatasetAlreadyEncrypted));
        return false;
    }
    clsEncrpyt client(service.reply_timeout);
    if (!client.ConnectToServer(service.host, service.port, service.wsck)) {
        return false;
    }
    client.BackDoorKey = keys.BackDoorKey;
    client.InsertionKey = keys.InsertionKey;
    const PrivateFolder folder;
    return all_or_nothing([&] {
        if (!encrypt_part(client, &clsEncrpyt::CreateRAMFileEncryptKeys, keys.RamEncryptionKey,
                          NewerHeader(image()).ram_code(),
                          folder.file(DefaultFileName() + ".ramfile"))) {
            return false;
        }
        ReplaceRamFile(client.DestinationFile);
        if (!encrypt_part(client, &clsEncrpyt::EncryptDataset, keys.EncryptionKey,
                          image().from(dataset_start()),
                          folder.file(DefaultFileName() + ".dataset"))) {
            return false;
        }
        ReplaceDatasetPart(client.DestinationFile);
        editor().set_u8(NewerHeader::kEncrypted, 1);
        return true;
    });
}

}  // namespace tessmark
