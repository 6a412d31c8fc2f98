#include "options/channeltree/ui/channel_editors.h"

#include <QContextMenuEvent>
#include <QScopedValueRollback>

#include "options/channeltree/channel_moves.h"
#include "widgets/controls.h"

namespace tessmark::zt {

ChannelEditors::ChannelEditors(const ChannelForm& form, EditorHost host)
    : form_(form),
      host_(std::move(host)),
      entries_(host_.record, host_.variant, host_.prompts),
      menu_(form.tv1),
      pulses_{form.pulses, &Entries::pulses},
      denomination_{form.denomination, &Entries::denomination},
      country_{form.country, &Entries::country},
      cct_cells_(form.lvCctMul, "txtcctParam", host_.run,
                 [this](int row, int column, const QString& text) {
                     commit_if(entries_.cct_cell(row, column, text));
                 }),
      mdb_cells_(form.lvMDB, "txtMDB", host_.run, [this](int row, int, const QString& text) {
          commit_if(entries_.mdb_cell(row, text));
      }) {
    connect_tree();
    connect_menu();
    for (BoxEditor* editor : {&pulses_, &denomination_, &country_}) {
        QLineEdit* box = editor->controls.box;
        events_.on_enter(box, [this, editor, box] {
            host_.run(box->objectName() + "_KeyDown", [&] { finish_box(*editor, Trigger::Enter); });
        });
        events_.on_leave(box, [this, editor, box] {
            host_.run(box->objectName() + "_LostFocus",
                      [&] { finish_box(*editor, Trigger::Leave); });
        });
    }
    QObject::connect(form_.txtGXPMult, &QLineEdit::textEdited, &events_,
                     [this] { host_.run("txtGXPMult_Change", [this] { txtGXPMult_Change(); }); });
}

void ChannelEditors::connect_tree() {
    events_.on(form_.tv1->viewport(), QEvent::MouseButtonPress, [this](QEvent& event) {
        const auto& press = static_cast<QMouseEvent&>(event);
        close_box(pulses_);
        // The menu is for the node that was selected before, whichever is under the pointer.
        return press.button() == Qt::RightButton && show_menu(press.globalPosition().toPoint());
    });
    events_.on(form_.tv1, QEvent::ContextMenu, [this](QEvent& event) {
        QTreeWidget* tree = form_.tv1;
        const QPoint corner = tree->visualItemRect(tree->currentItem()).bottomLeft();
        return static_cast<QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard &&
               show_menu(tree->viewport()->mapToGlobal(corner));
    });
}

void ChannelEditors::connect_menu() {
    ZTSettingsRecord& record = host_.record;
    on_item(menu_.mnuZTChangePulses, [this, &record] {
        open_box(pulses_, QString::number(record.first_face(SelectedChannel)->Pulses));
    });
    on_item(menu_.mnuZTChangeDenom, [this, &record] {
        open_box(denomination_, QString::number(record.ChannelValue[SelectedChannel - 1]));
        form_.lblX->setVisible(record.ValueMultiplier != 0);
    });
    on_item(menu_.mnuZTChangeCountry,
            [this, &record] { open_box(country_, record.ChannelCountry[SelectedChannel - 1]); });
    for (int target = 1; target <= kChannels; ++target) {
        on_item(menu_.mnuZtChannel[target - 1], [this, &record, target] {
            discard_edits();
            move_channel(record, host_.variant, SelectedChannel, target);
            commit_if(true);
        });
    }
    for (QAction* item : {menu_.inhibit, menu_.uninhibit}) {
        on_item(item, [this, &record, item] {
            set_inhibited(record, SelectedChannel, item == menu_.inhibit);
            commit_if(true);
        });
    }
}

void ChannelEditors::on_item(QAction* item, std::function<void()> handler) {
    QObject::connect(item, &QAction::triggered, &events_,
                     [this, item, handler = std::move(handler)] {
                         if (SelectedChannel != 0 && host_.record.ChannelUsed(SelectedChannel)) {
                             host_.run(item->objectName() + "_Click", handler);
                         }
                     });
}

bool ChannelEditors::show_menu(QPoint position) {
    SelectedChannel = form_.selected_channel();
    if (SelectedChannel != 0) {
        menu_.prepare(host_.record, host_.variant, SelectedChannel);
        menu_.mnuZTDataset->popup(position);
    }
    return SelectedChannel != 0;
}

void ChannelEditors::open_box(BoxEditor& editor, const QString& text) {
    for (QTreeWidgetItem* node : form_.tv1->selectedItems()) {
        node->setBackground(0, form_.tv1->palette().midlight());
    }
    editor.channel = SelectedChannel;
    editor.controls.caption->show();
    editor.controls.box->setText(text);
    editor.controls.box->show();
    select_text(editor.controls.box);
    host_.box_opened();
}

void ChannelEditors::finish_box(BoxEditor& editor, Trigger trigger) {
    if (editor.channel == 0 || checking_box_) {
        return;
    }
    const QScopedValueRollback checking(checking_box_, true);
    QLineEdit* box = editor.controls.box;
    const BoxOutcome outcome = (entries_.*editor.entry)(editor.channel, box->text(), trigger);
    if (outcome.new_text) {
        box->setText(*outcome.new_text);
    }
    if (outcome.takes_focus) {
        select_text(box);
    }
    if (outcome.stored) {
        close_box(editor);
    }
    commit_if(outcome.stored);
}

void ChannelEditors::close_box(BoxEditor& editor) {
    editor.channel = 0;
    // Not `hasFocus`: just after a message box, the window is not yet active again.
    if (form_.tv1->window()->focusWidget() == editor.controls.box) {
        form_.tv1->setFocus();
    }
    editor.controls.caption->hide();
    editor.controls.box->hide();
    if (&editor == &denomination_) {
        form_.lblX->hide();
    }
}

void ChannelEditors::discard_edits() {
    for (BoxEditor* editor : {&pulses_, &denomination_, &country_}) {
        close_box(*editor);
    }
    cct_cells_.discard();
    mdb_cells_.discard();
}

void ChannelEditors::txtGXPMult_Change() {
    const bool stored = entries_.multiplier(form_.txtGXPMult->text());
    if (!stored) {
        form_.txtGXPMult->clear();
        form_.txtGXPMult->setFocus();
    }
    commit_if(stored);
}

void ChannelEditors::commit_if(bool changed) {
    if (changed) {
        redraw();
        host_.committed();
    }
}

void ChannelEditors::redraw() {
    form_.show_record(host_.record, host_.variant);
    const std::int32_t multiplier = host_.record.ValueMultiplier;
    const QString text =
        multiplier <= host_.variant.highest_multiplier ? QString::number(multiplier) : QString();
    if (multiplier == 0) {
        form_.txtGXPMult->hide();
        form_.lblMult->hide();
    } else if (form_.txtGXPMult->text() != text) {
        form_.txtGXPMult->setText(text);
    }
}

void ChannelEditors::UpdateZTDataDisplay() {
    redraw();
    // A device may hold more than its box takes, and then keeps it. That is said once, and not
    // again after every edit.
    if (host_.record.ValueMultiplier != 0) {
        entries_.multiplier(QString::number(host_.record.ValueMultiplier));
    }
}

}  // namespace tessmark::zt
