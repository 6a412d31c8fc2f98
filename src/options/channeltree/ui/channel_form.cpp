#include "options/channeltree/ui/channel_form.h"

#include <QGridLayout>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zt {
namespace {

constexpr int kChannelRole = Qt::UserRole;
constexpr int kValueDigits = 10;
constexpr int kMultiplierDigits = 8;
constexpr QRgb kInhibitedGrey = 0x808080;

QTreeWidget* headed_list(const QString& name, std::span<const Text> headings) {
    QStringList words;
    for (const Text heading : headings) {
        words << GetString(heading);
    }
    return list_view(name, words);
}

ChannelBox channel_box(const QString& name, Text caption) {
    const ChannelBox pair{plain_label("lbl" + name, GetString(caption)),
                          short_box("txt" + name, kValueDigits)};
    pair.caption->setBuddy(pair.box);
    keep_place_when_hidden(pair.caption)->hide();
    keep_place_when_hidden(pair.box)->hide();
    return pair;
}

QTreeWidgetItem* add_node(QTreeWidgetItem* parent, const QString& text, const QString& image) {
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setIcon(0, editor_image(image));
    return node;
}

void fill_tree(QTreeWidget* tree, const ZTSettingsRecord& record, const EditorVariant& variant) {
    tree->clear();
    QTreeWidgetItem* root = add_node(tree->invisibleRootItem(), record.DatasetCode, "Validator");
    for (const int channel : record.used_channels()) {
        QTreeWidgetItem* node = add_node(root, channel_node_text(record, variant, channel), "Note");
        node->setData(0, kChannelRole, channel);
        if (is_inhibited(record, channel)) {
            node->setForeground(0, QColor(kInhibitedGrey));
        }
        for (const ZTFaceEntry& entry : record.Faces) {
            if (entry.Channel == channel) {
                add_node(node, entry.FaceName, entry.Security != 0 ? "FaceInhibited" : "Face");
            }
        }
    }
    root->setExpanded(true);
}

}  // namespace

ChannelForm::ChannelForm(const EditorVariant& variant)
    : tv1(named<QTreeWidget>("tv1")),
      pulses(channel_box("SetPulse", Text::TargetPulses)),
      denomination(channel_box("SetDenom", Text::ColumnValue)),
      country(channel_box("SetCountry", Text::TargetCountry)),
      lblX(plain_label("lblX", "x")),
      lblMult(plain_label("lblMult", GetString(Text::DenominationMultiplier))),
      txtGXPMult(short_box("txtGXPMult", kMultiplierDigits)),
      lvCct(headed_list("lvCct", variant.cct_headings)),
      lvCctMul(headed_list("lvCctMul", variant.currency_headings)),
      lvMDB(headed_list("lvMDB", variant.mdb_headings)),
      lvID003(headed_list("lvID003", variant.id003_headings)) {
    tv1->setHeaderHidden(true);
    denomination.box->setAlignment(Qt::AlignRight);
    keep_place_when_hidden(lblX)->hide();
    lblMult->setBuddy(txtGXPMult);
}

QLayout* ChannelForm::tree_layout(QLayout* below) const {
    auto* boxes = new QGridLayout;
    int row = 0;
    for (const ChannelBox& pair : {pulses, denomination, country}) {
        boxes->addWidget(pair.caption, row, 0);
        boxes->addWidget(pair.box, row++, 1);
    }
    boxes->addWidget(lblMult, 0, 3, Qt::AlignBottom);
    boxes->addWidget(lblX, 1, 2);
    boxes->addWidget(txtGXPMult, 1, 3, Qt::AlignLeft);

    auto* side = new QVBoxLayout;
    side->addLayout(boxes);
    side->addStretch();
    if (below != nullptr) {
        side->addLayout(below);
    }
    auto* layout = new QHBoxLayout;
    layout->addWidget(tv1, 1);
    layout->addLayout(side);
    return layout;
}

void ChannelForm::show_record(const ZTSettingsRecord& record, const EditorVariant& variant) const {
    fill_tree(tv1, record, variant);
    fill_list(lvCct, cct_channel_rows(record));
    fill_list(lvCctMul, cct_currency_rows(record));
    hold_columns(lvCct);
    hold_columns(lvCctMul);
    fill_list(lvMDB, mdb_rows(record, variant));
    fill_list(lvID003, id003_rows(record, variant));
}

int ChannelForm::selected_channel() const {
    const QList<QTreeWidgetItem*> nodes = tv1->selectedItems();
    return nodes.isEmpty() ? 0 : nodes.front()->data(0, kChannelRole).toInt();
}

}  // namespace tessmark::zt
