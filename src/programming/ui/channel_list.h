#pragma once

#include <QTreeWidget>

#include "formats/datasets/download_ds.h"

namespace tessmark::programming {

/// An empty list of channels, named "lvChannels".
QTreeWidget* channel_list();
/// Each row holds its channel's number as user data.
void show_channels(QTreeWidget* list, const DownloadDS& dataset);

}  // namespace tessmark::programming
