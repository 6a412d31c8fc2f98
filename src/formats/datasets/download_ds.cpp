#include "formats/datasets/download_ds.h"

#include <algorithm>

#include "base/runtime_error.h"
#include "formats/latin1.h"

namespace tessmark {
namespace {

constexpr std::size_t kIssueLength = 2;

std::size_t issue_position(const std::string& code) {
    return code.size() - std::min(code.size(), kIssueLength);
}

}  // namespace

bool DownloadDS::OpenFile(const QString& filename) {
    filename_ = filename;
    return load(filename);
}

std::string DownloadDS::DatasetIssue() const {
    const std::string code = DatasetCode();
    return code.substr(issue_position(code));
}

void DownloadDS::set_DatasetIssue(std::string_view issue) {
    const std::string code = DatasetCode();
    set_DatasetCode(code.substr(0, issue_position(code)) +
                    latin1::with_leading_zeros(issue, kIssueLength));
}

void DownloadDS::set_FaceSecurity(int face, int security) {
    if (face >= 1) {
        set_number(Field::FaceSecurity, security, face);
    }
}

void DownloadDS::set_StackerRetryTime(int time) {
    set_number(Field::StackerRetryTime, time == kDefaultStackerRetryTime ? 0 : time);
}

void DownloadDS::set_PulseMultiplier(int multiplier) {
    set_number(Field::PulseMultiplier, multiplier == 0 ? 1 : multiplier);
}

int DownloadDS::number(Field field, int index) const {
    return narrow<int>(wide_number(field, index));
}

}  // namespace tessmark
