#include "formats/merge_file.h"

#include "base/download_header.h"
#include "formats/file_groups.h"
#include "services/files.h"

namespace tessmark {
namespace {

constexpr std::string_view kFG3Magic = "PRV ";
constexpr std::string_view kFG4Magic = "PRV4";

/// Entries may share a member, and each holds its own copy. This is by how much the copies may
/// exceed the group, so that a small file cannot ask for hundreds of times its size in memory.
constexpr std::int64_t kSharedBytesAllowance = 64 << 20;

/// Each dataset with an invalid type code costs the user two message boxes.
constexpr int kMaxInvalidDatasets = 8;

void describe(PRVDownloadFile& /*member*/, const clsFG3Header& /*entry*/) {}

void describe(PRVDownloadFile& member, const clsFG4Header& entry) {
    member.set_offset(entry.FileOffset());
    member.set_NumberofInterfaces(entry.NumberofInterfaces());
    for (int j = 0; j < entry.NumberofInterfaces(); ++j) {
        member.set_Interface(j, entry.Interface(j));
    }
}

}  // namespace

bool PRVMergeFile::OpenFile(const QString& filename) {
    return OpenArray(read_file(filename));
}

bool PRVMergeFile::OpenArray(ByteView bfile) {
    members_.clear();
    selected_ = 0;
    invalid_datasets_ = 0;
    if (bfile.has_text(0, kFG4Magic)) {
        return open_group<clsFG4>(bfile);
    }
    if (bfile.has_text(0, kFG3Magic)) {
        return open_group<clsFG3>(bfile);
    }
    return header_layout(bfile) != HeaderLayout::Unknown && open_concatenation(bfile);
}

template <class Group>
bool PRVMergeFile::open_group(ByteView bfile) {
    Group group;
    if (!group.OpenArray(bfile)) {
        return false;
    }
    std::int64_t budget = bfile.length() + kSharedBytesAllowance;
    for (int i = 0; i < group.NumFiles(); ++i) {
        const ByteView bytes = group.FirmwareFile(i);
        budget -= bytes.length();
        const Member member = budget >= 0 ? open_member(bytes) : nullptr;
        if (!member) {
            return false;
        }
        describe(*member, group.header(i));
        add(member);
    }
    return true;
}

bool PRVMergeFile::open_concatenation(ByteView bfile) {
    for (ByteView rest = bfile; !rest.empty();) {
        const Member member = open_member(rest);
        if (!member) {
            return false;
        }
        add(member);
        rest = rest.from(member->FileSize());
    }
    return true;
}

PRVMergeFile::Member PRVMergeFile::open_member(ByteView bytes) {
    auto member = std::make_shared<PRVDownloadFile>(context_);
    if (!member->OpenArray(bytes)) {
        return nullptr;
    }
    const bool is_invalid = member->Dataset() != nullptr && member->validator().empty();
    if (is_invalid && ++invalid_datasets_ > kMaxInvalidDatasets) {
        return nullptr;
    }
    return member;
}

void PRVMergeFile::add(const Member& member) {
    members_.push_back(member);
    selected_ = 1;
}

PRVMergeFile::Member PRVMergeFile::DownloadFile(int i) const {
    return i >= 1 && i <= NumFiles() ? members_[i - 1] : nullptr;
}

std::vector<int> PRVMergeFile::valid_members(std::string_view validator, int& subType) const {
    std::vector<int> valid;
    for (int i = 1; i <= NumFiles(); ++i) {
        if (DownloadFile(i)->IsValidatorSupported(validator, subType)) {
            valid.push_back(i);
        }
    }
    return valid;
}

int PRVMergeFile::nth_valid_member(int n, std::string_view validator, int& subType) const {
    const std::vector<int> valid = valid_members(validator, subType);
    return n >= 1 && n <= std::ssize(valid) ? valid[n - 1] : 0;
}

int PRVMergeFile::GetNumberOfValidFiles(std::string_view validator, int& subType) const {
    return NumFiles() <= 1 ? NumFiles()
                           : static_cast<int>(valid_members(validator, subType).size());
}

PRVMergeFile::Member PRVMergeFile::GetValidFile(int n, std::string_view validator,
                                                int& subType) const {
    return DownloadFile(nth_valid_member(n, validator, subType));
}

void PRVMergeFile::SetSelectedValidFile(int n, std::string_view validator, int& subType) {
    if (const int index = nth_valid_member(n, validator, subType); index != 0) {
        selected_ = index;
    }
}

}  // namespace tessmark
