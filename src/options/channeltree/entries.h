#pragma once

#include <functional>
#include <optional>

#include "options/channeltree/editor_variant.h"
#include "options/configtable/settings_record.h"
#include "services/prompts.h"

namespace tessmark::zt {

/// The whole number that a typed text stands for, if it lies in the range once it is rounded. A
/// negative number never does, however small.
std::optional<std::int64_t> number_in_range(const QString& text, std::int64_t lowest,
                                            std::int64_t highest);

/// How the user ended the typing.
enum class Trigger { Enter, Leave };

/// What becomes of the box of a channel.
struct BoxOutcome {
    bool stored = false;  ///< Otherwise the box stays open.
    bool takes_focus = false;
    std::optional<QString> new_text;
};

/// Checks what is typed into the boxes of the channel tree and the lists, tells the user what is
/// wrong with it, and stores it in the record when nothing is.
class Entries {
public:
    Entries(ZTSettingsRecord& record, const EditorVariant& variant, Prompts& prompts)
        : record_(record), variant_(variant), prompts_(prompts) {}

    BoxOutcome denomination(int channel, const QString& text, Trigger trigger);
    BoxOutcome country(int channel, const QString& text, Trigger trigger);
    BoxOutcome pulses(int channel, const QString& text, Trigger trigger);

    /// Rows and columns count from 0. False when the text is of no use to any cell of the list;
    /// true also when only this cell refused it.
    bool cct_cell(int row, int column, const QString& text);
    bool mdb_cell(int row, const QString& text);

    /// Whether it was stored.
    bool multiplier(const QString& text);

private:
    void refuse(const QString& text, Text reason, const QString& more = {});
    bool accepts_duplicate(int channel, double value);
    bool list_cell(const QString& text, std::int64_t highest_entry, int highest,
                   const std::function<void(int)>& store);

    ZTSettingsRecord& record_;
    const EditorVariant& variant_;
    Prompts& prompts_;
};

}  // namespace tessmark::zt
