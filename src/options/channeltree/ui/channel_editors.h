#pragma once

#include "options/channeltree/entries.h"
#include "options/channeltree/ui/cell_editor.h"
#include "options/channeltree/ui/channel_form.h"
#include "options/channeltree/ui/channel_menu.h"

namespace tessmark::zt {

/// What a window supplies to its channel editors.
struct EditorHost {
    ZTSettingsRecord& record;
    const EditorVariant& variant;
    Prompts& prompts;
    HandlerRunner run;
    /// After the record has changed and the controls show it.
    std::function<void()> committed;
    std::function<void()> box_opened = [] {};
};

/// The behaviour of a ChannelForm: the menu of the tree, the boxes that it opens, the cells of the
/// lists and the multiplier. Each changes the record and then redraws from it.
class ChannelEditors {
public:
    ChannelEditors(const ChannelForm& form, EditorHost host);

    /// Shows a record that has just been read.
    void UpdateZTDataDisplay();
    /// Closes whatever is open without storing it, for when the record is about to be replaced.
    void discard_edits();

private:
    using Entry = BoxOutcome (Entries::*)(int channel, const QString& text, Trigger trigger);

    struct BoxEditor {
        ChannelBox controls;
        Entry entry;
        /// The channel that it was opened for; 0 while it is closed.
        int channel = 0;
    };

    void connect_tree();
    void connect_menu();
    void on_item(QAction* item, std::function<void()> handler);
    bool show_menu(QPoint position);
    void open_box(BoxEditor& editor, const QString& text);
    void finish_box(BoxEditor& editor, Trigger trigger);
    void close_box(BoxEditor& editor);
    void txtGXPMult_Change();
    void commit_if(bool changed);
    void redraw();

    const ChannelForm& form_;
    EditorHost host_;
    Entries entries_;
    ChannelMenu menu_;
    int SelectedChannel = 0;
    BoxEditor pulses_;
    BoxEditor denomination_;
    BoxEditor country_;
    /// A message about a box takes the focus from it, which must not count as leaving it.
    bool checking_box_ = false;
    CellEditor cct_cells_;
    CellEditor mdb_cells_;
    InputEvents events_;
};

}  // namespace tessmark::zt
