#include "programming/custom_dataset.h"

#include "services/files.h"
#include "services/texts.h"

namespace tessmark::programming {

bool CustomDataset::can_be_made_from(const DirectoryEntry& entry) {
    return entry.intact && entry.file->FileType() == DownloadKind::Dataset &&
           !entry.file->Dataset()->Encrypted();
}

CustomDataset::CustomDataset(const Environment& environment, const DirectoryEntry& source)
    : environment_(environment),
      source_(source.file),
      copy_(FormatContext(environment.program_folder(), environment.prompts())) {
    if (!can_be_made_from(source) || !copy_.OpenArray(source_->FileToDownload())) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
}

std::vector<int> CustomDataset::faces_on(int channel) const {
    std::vector<int> faces;
    for (int face = 1; face <= dataset().NumberOfFaces(); ++face) {
        if (dataset().FaceChannel(face) == channel) {
            faces.push_back(face);
        }
    }
    return faces;
}

std::vector<int> CustomDataset::destinations(int channel) const {
    std::vector<int> numbers;
    for (int number = 1; number <= kChannelCount; ++number) {
        if (number == channel || faces_on(number).empty()) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

void CustomDataset::move(int channel, int destination) {
    if (destination != channel && !faces_on(destination).empty()) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    copy_.Dataset()->MoveChannel(channel, destination);
    // A move only ever raises the highest channel, and the user may try several.
    if (const auto channels = channels_of(dataset()); !channels.empty()) {
        copy_.Dataset()->set_HighestChannel(channels.back().number);
    }
}

void CustomDataset::set_pulses(int channel, int pulses) {
    for (const int face : faces_on(channel)) {
        copy_.Dataset()->set_FacePulses(face, pulses);
    }
}

void CustomDataset::set_inhibited(int channel, bool inhibited) {
    for (const int face : faces_on(channel)) {
        const int before = source_->Dataset()->FaceSecurity(face);
        const int when_let_in = before == DownloadDS::kInhibited ? 0 : before;
        copy_.Dataset()->set_FaceSecurity(face, inhibited ? DownloadDS::kInhibited : when_let_in);
    }
}

bool CustomDataset::save(const QString& path) {
    copy_.Dataset()->ResetChecksum();
    return copy_.Dataset()->WriteFile(path);
}

std::optional<DirectoryEntry> CustomDataset::resealed() {
    // The bytes that a file gives for the download are those that it was opened with.
    const PrivateFolder folder;
    const QString path = folder.file("custom." + from_latin1(dataset().FileExtension()));
    if (!save(path)) {
        environment_.prompts().fail(GetString(Text::ErrorWritingToFile));
        return std::nullopt;
    }
    const auto directory = Global::ReadMergedFileDirectory(environment_, path);
    return directory ? std::optional(directory->entries.front()) : std::nullopt;
}

}  // namespace tessmark::programming
