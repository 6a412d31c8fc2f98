#pragma once

#include "options/channeltree/editor_variant.h"
#include "options/configtable/settings_record.h"

namespace tessmark::zt {

/// Moves the faces of a channel, and all that the record knows of it, to a channel without faces.
void move_channel(ZTSettingsRecord& record, const EditorVariant& variant, int from, int to);

void set_inhibited(ZTSettingsRecord& record, int channel, bool inhibited);

}  // namespace tessmark::zt
