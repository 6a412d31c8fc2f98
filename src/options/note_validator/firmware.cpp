#include "options/note_validator/firmware.h"

#include "services/numbers.h"

namespace tessmark::zr {
namespace {

/// Where the parts of a firmware text begin.
enum Place : int { kMajor = 3, kMinor = 5, kIssue = 7, kInterface = 9, kVariant = 12 };
constexpr int kCodeLength = 3;
constexpr int kIssueBase = 256;
constexpr QChar kErased(0xFF);

QString between(const QString& text, int begin, int end) {
    return text.mid(begin, end - begin);
}

int issue_of(const QString& digits, Family family) {
    if (digits.size() < 2 || (family == Family::Newer && digits.contains(kErased))) {
        return 0;
    }
    return (digits[0].unicode() - '0') * kIssueBase + (digits[1].unicode() - '0');
}

}  // namespace

Firmware::Firmware(Family family, const QString& firmware_text)
    : OptionFamily(family),
      text(firmware_text),
      ModelPrefix(text.left(kMajor)),
      InterfaceCode(between(text, kInterface, kVariant)),
      InterfaceIssue(issue_of(between(text, kIssue, kInterface), family)),
      FirmwareVersion(leading_number(
          QString(between(text, kMajor, kMinor) + '.' + between(text, kMinor, kIssue))
              .remove(' '))),
      FirmwareVariant(text.right(kCodeLength)) {
    if (is_newer()) {
        ModelName = ModelPrefix.endsWith('5') ? "ZR5" : "ZR60";
    }
}

QString Firmware::version_text() const {
    const int model_end = ModelName == "ZR60" ? kMajor + 1 : kMajor;
    return QStringList{text.left(model_end),
                       between(text, model_end, kMinor) + '.' + between(text, kMinor, kIssue),
                       between(text, kIssue, kInterface), InterfaceCode, text.mid(kVariant)}
        .join(' ');
}

Family family_of(const QString& firmware_text) {
    return firmware_text.startsWith("ZR3") || firmware_text.startsWith("ZR4") ? Family::Older
                                                                              : Family::Newer;
}

}  // namespace tessmark::zr
