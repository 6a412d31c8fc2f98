#pragma once

#include "options/channeltree/editor_variant.h"
#include "options/configtable/settings_record.h"

/// What the channel tree and the lists say about a record.
namespace tessmark::zt {

/// The cells of a list, row by row.
using Rows = std::vector<QStringList>;

/// "EUR 20".
QString ChannelLabel(const ZTSettingsRecord& record, const EditorVariant& variant, int channel);
/// Whether any face of the channel is inhibited.
bool is_inhibited(const ZTSettingsRecord& record, int channel);
/// "Channel 3 (EUR 20) Pulses: 1", for a channel that has a face.
QString channel_node_text(const ZTSettingsRecord& record, const EditorVariant& variant,
                          int channel);

/// Each used channel with its ccTalk code, and the amount that a host makes of that code.
Rows cct_channel_rows(const ZTSettingsRecord& record);
Rows cct_currency_rows(const ZTSettingsRecord& record);
Rows mdb_rows(const ZTSettingsRecord& record, const EditorVariant& variant);
Rows id003_rows(const ZTSettingsRecord& record, const EditorVariant& variant);

}  // namespace tessmark::zt
