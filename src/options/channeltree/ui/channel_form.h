#pragma once

#include "options/channeltree/ui/editor_parts.h"

namespace tessmark::zt {

/// A box for one figure of a channel, with the caption that comes and goes with it.
struct ChannelBox {
    QLabel* caption;
    QLineEdit* box;
};

/// The controls that show a configuration table. The hosting window puts them on its tabs.
struct ChannelForm {
    explicit ChannelForm(const EditorVariant& variant);

    /// The tree with the boxes beside it; `below` goes under those.
    QLayout* tree_layout(QLayout* below = nullptr) const;
    /// Rebuilds the tree and the lists. The multiplier box is left to its editor.
    void show_record(const ZTSettingsRecord& record, const EditorVariant& variant) const;
    /// The channel whose node is selected; 0 for none, and for the root and the faces.
    int selected_channel() const;

    QTreeWidget* tv1;
    ChannelBox pulses;
    ChannelBox denomination;
    ChannelBox country;
    QLabel* lblX;
    QLabel* lblMult;
    QLineEdit* txtGXPMult;
    QTreeWidget* lvCct;
    QTreeWidget* lvCctMul;
    QTreeWidget* lvMDB;
    QTreeWidget* lvID003;
};

}  // namespace tessmark::zt
