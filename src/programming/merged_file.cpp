#include "programming/merged_file.h"

#include "base/download_header.h"
#include "programming/programming_job.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

Summary summary_of(const DirectoryEntry& section) {
    const DownloadDS& dataset = *section.file->Dataset();
    Summary summary;
    summary.FileStart = narrow<std::int32_t>(section.offset);
    summary.FileSize = narrow<std::int32_t>(section.file->FileSize());
    summary.blocks = narrow<std::int16_t>(summary.FileSize / OlderHeader::kBlockSize);
    summary.TypeNum = narrow<std::int16_t>(dataset.ValidatorType());
    summary.NumberOfFaces = narrow<std::int16_t>(dataset.NumberOfFaces());
    summary.DataSetNumber = dataset.DatasetCode();
    summary.FileType = dataset.validator() + ' ' + dataset.BDType();
    return summary;
}

}  // namespace

QString section_kind(const DirectoryEntry& section) {
    const DownloadDS* dataset = section.file->Dataset();
    return dataset != nullptr ? from_latin1(dataset->DatasetType()) : QString();
}

std::vector<Summary> InitMerge(const FileDirectory& merged, Prompts& prompts) {
    std::vector<Summary> sections;
    for (const DirectoryEntry& entry : merged.entries) {
        if (entry.target.family != Family::Older || entry.file->Dataset() == nullptr) {
            refuse_file(prompts, merged.path, GetString(Text::FileIsNoCurrencyFile));
            return {};
        }
        sections.push_back(summary_of(entry));
        if (sections.back().DataSetNumber != sections.front().DataSetNumber) {
            refuse_file(prompts, merged.path, GetString(Text::SectionsDiffer));
            return {};
        }
    }
    return sections;
}

std::optional<std::size_t> GetValType(Session& session, const FileDirectory& merged) {
    const Enquiry found = identify_validator(session);
    if (!found.validator) {
        session.prompts().fail(found.failure);
        return std::nullopt;
    }
    const Choice choice = choose_entry({merged}, found.validator->target, session.prompts());
    if (!choice.entry && choice.otherwise.verdict == Outcome::Verdict::Refused) {
        session.prompts().fail(choice.otherwise.text);
    }
    return choice.entry;
}

}  // namespace tessmark::programming
