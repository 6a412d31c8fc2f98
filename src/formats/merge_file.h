#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "formats/download_file.h"

namespace tessmark {

/// The download files of an FG3 group, an FG4 group or a plain concatenation, in file order and
/// counted from 1. A single download file is a concatenation of one.
class PRVMergeFile {
public:
    /// Null when there is no such member.
    using Member = std::shared_ptr<PRVDownloadFile>;

    explicit PRVMergeFile(FormatContext context) : context_(std::move(context)) {}

    /// Throws RuntimeError when the file cannot be read.
    bool OpenFile(const QString& filename);
    /// False when the group or one of its members is refused; the members before that one stay.
    bool OpenArray(ByteView bfile);

    int NumFiles() const { return static_cast<int>(members_.size()); }
    Member DownloadFile(int i) const;
    int Selected() const { return selected_; }
    void set_Selected(int i) { selected_ = i; }
    Member SelectedDownload() const { return DownloadFile(selected_); }

    // A member is valid when PRVDownloadFile::IsValidatorSupported says so.
    /// The only member of a group counts without being tested.
    int GetNumberOfValidFiles(std::string_view validator, int& subType) const;
    Member GetValidFile(int n, std::string_view validator, int& subType) const;
    /// Leaves the selection alone when there is no nth valid member.
    void SetSelectedValidFile(int n, std::string_view validator, int& subType);

private:
    template <class Group>
    bool open_group(ByteView bfile);
    bool open_concatenation(ByteView bfile);
    Member open_member(ByteView bytes);
    void add(const Member& member);
    std::vector<int> valid_members(std::string_view validator, int& subType) const;
    /// 0 when there is none.
    int nth_valid_member(int n, std::string_view validator, int& subType) const;

    FormatContext context_;
    std::vector<Member> members_;
    int selected_ = 0;
    int invalid_datasets_ = 0;
};

}  // namespace tessmark
