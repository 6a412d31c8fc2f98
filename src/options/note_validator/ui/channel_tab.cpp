/*
 * Shows the channels and their faces as a tree and lets the user move, remove, restore or inhibit
 * a channel or change its pulses. Combo1 picks the channel, and a choice in Combo2 or an edit of
 * txtPulses changes options() at once and marks them changed. A Combo2 edit then calls
 * format_display_, while a pulse edit rebuilds only the tree. The pulse edit finds its channel
 * through SelectedChannelIndex, a position in ChannelList that Combo1_Click stores.
 */
#include "options/note_validator/ui/channel_tab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>

#include "options/channeltree/ui/editor_parts.h"
#include "options/note_validator/entry_rules.h"
#include "options/note_validator/ui/up_down.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

// The order of kActions is the order in Combo2, where Combo2_Click finds an entry again by its
// position.
struct Action {
    Text caption;
    void (*edit)(ValidatorOptions&, int channel);
};

/// What `Combo2` offers after the channels.
constexpr std::array<Action, 3> kActions{{
    {Text::Remove, remove_channel},
    {Text::Restore, restore_channel},
    {Text::Inhibit, inhibit_channel},
}};

constexpr std::array kPulseSteps{1, 10};
constexpr int kMostSteppedPulses = 32000;
constexpr int kPulseDigits = 5;

}  // namespace

ChannelTab::ChannelTab(const TabContext& context, OptionTab* pulse_panel, Handler FormatDisplay)
    : OptionTab(context),
      pulse_panel_(pulse_panel),
      format_display_(std::move(FormatDisplay)),
      lblCountryCode(plain_label("lblCountryCode", GetString(Text::CountryCode))),
      lblFaceNum(plain_label("lblFaceNum", GetString(Text::FacesInSet))),
      tv1(named<QTreeWidget>("tv1")),
      Combo1(named<QComboBox>("Combo1")),
      Combo2(named<QComboBox>("Combo2")),
      txtPulses(unsigned_only(short_box("txtPulses", kPulseDigits))) {
    auto* dataset = new QVBoxLayout;
    dataset->addWidget(lblCountryCode);
    dataset->addWidget(lblFaceNum);
    auto* heads = new QHBoxLayout;
    heads->addWidget(Frame2.widget(), 1);
    heads->addWidget(frame("Frame10", GetString(Text::Dataset), dataset), 1);

    auto* channels = new QHBoxLayout;
    tv1->setHeaderHidden(true);
    channels->addWidget(tv1, 1);
    channels->addLayout(channel_editor());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heads);
    // Adding the panel to this layout makes the tab its Qt parent and owner.
    layout->addWidget(pulse_panel_);
    layout->addWidget(frame("Frame3", GetString(Text::ChannelsFrame), channels), 1);
    connect_channel_editor();
}

QLayout* ChannelTab::channel_editor() {
    Combo1->setToolTip(GetString(Text::ChangeChannelDesignation));
    // Channels must come first and in order, since Combo2_Click turns position 0 into channel 1
    // and so on.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        Combo2->addItem(numbered(Text::Channel, channel));
    }
    for (const Action& action : kActions) {
        Combo2->addItem(GetString(action.caption));
    }
    Combo2->setMaxVisibleItems(Combo2->count());
    // Qt selects the first item added to an empty list, but no choice may stand here before the
    // user makes one.
    Combo2->setCurrentIndex(-1);

    auto* pulses = new QHBoxLayout;
    pulses->addWidget(txtPulses);
    for (std::size_t index = 0; const int step : kPulseSteps) {
        pulses->addWidget(
            new UpDown(element("UpDown1", index), txtPulses, step, kMostSteppedPulses));
        // The index is raised only here, so an UpDown and its label carry the same one.
        pulses->addWidget(plain_label(element("lblStep", index++), '+' + QString::number(step)));
    }
    pulses->addStretch();

    auto* column = new QVBoxLayout;
    column->addWidget(plain_label("Label1", GetString(Text::ChangeChannel)));
    column->addWidget(Combo1);
    column->addWidget(plain_label("lblData(4)", GetString(Text::ToChannel)));
    column->addWidget(Combo2);
    column->addWidget(plain_label("lblData(5)", GetString(Text::ToPulses)));
    column->addLayout(pulses);
    column->addStretch();
    return column;
}

void ChannelTab::connect_channel_editor() {
    // Qt sends activated only for a choice by the user, so setting an index in code does not start
    // an edit.
    connect(Combo1, &QComboBox::activated, this,
            [this] { handle("Combo1_Click", [this] { Combo1_Click(); }); });
    connect(Combo2, &QComboBox::activated, this,
            [this] { handle("Combo2_Click", [this] { Combo2_Click(); }); });
    on_edit(txtPulses, [this] { UpDatePulseDis(); });

    // Every choice in this list is an edit, so none may be made by merely passing over it.
    events_.on(Combo2, QEvent::Wheel, [](QEvent&) { return true; });
    events_.on(Combo2, QEvent::KeyPress, [this](QEvent& event) {
        const int key = static_cast<QKeyEvent&>(event).key();
        // Qt's key codes from Home to PageDown also span End and the four arrows. These and
        // letters open the list instead of changing the choice.
        const bool steps = (key >= Qt::Key_Home && key <= Qt::Key_PageDown) || QChar::isLetter(key);
        if (steps) {
            Combo2->showPopup();
        }
        return steps;
    });
}

void ChannelTab::show_details() {
    Frame2.show(options());
    lblCountryCode->setText(GetString(Text::CountryCode) + ":  " + options().DatasetCode());
    lblFaceNum->setText(GetString(Text::FacesInSet) + ":   " +
                        QString::number(options().NumberOfFaces()));
    pulse_panel_->show_options();
    Combo1->clear();
    for (const int channel : ChannelList(options())) {
        // The channel number is kept as item data because positions need not match it: with
        // channels 1 and 3, position 1 holds 3.
        Combo1->addItem(numbered(Text::Channel, channel), channel);
    }
    // Filling Combo1 has selected its first item, so the choices are cleared after it.
    clear_choices();
    show_tree(NodeWording::Translated);
}

void ChannelTab::show_tree(NodeWording wording) {
    tv1->clear();
    for (const int channel : ChannelList(options())) {
        // The call to front() below needs at least one face for each listed channel.
        const std::vector<Face> faces = faces_of(options(), channel);
        auto* node = new QTreeWidgetItem(tv1, {channel_node_text(faces.front(), wording)});
        node->setIcon(0, zt::editor_image("Note"));
        for (const Face& face : faces) {
            auto* leaf = new QTreeWidgetItem(node, {face_node_text(face)});
            leaf->setIcon(0, zt::editor_image(face.inhibited() ? "FaceInhibited" : "Face"));
        }
    }
    tv1->expandAll();
}

void ChannelTab::clear_choices() {
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    txtPulses->clear();
}

void ChannelTab::Combo1_Click() {
    if (Combo1->currentIndex() >= 0) {
        // The first face stands for the whole channel; at(0) throws if there is none.
        const Face face = faces_of(options(), Combo1->currentData().toInt()).at(0);
        txtPulses->setText(QString::number(face.FacePulses));
        SelectedChannelIndex = Combo1->currentIndex();
    }
}

void ChannelTab::Combo2_Click() {
    const int position = Combo2->currentIndex();
    if (Combo1->currentIndex() < 0 || position < 0) {
        return;
    }
    const int channel = Combo1->currentData().toInt();
    // Positions from kChannelCount on are actions, so the first of them is Remove.
    if (position >= kChannelCount) {
        kActions.at(position - kChannelCount).edit(options(), channel);
    } else if (!try_move(channel, position + 1)) {
        // The move was not made, so nothing is marked or redrawn.
        return;
    }
    mark_changed();
    format_display_();
}

bool ChannelTab::try_move(int from, int to) {
    const Move outcome = move_channel(options(), from, to);
    if (outcome == Move::TargetInUse) {
        // The answer is not used: the move is refused whichever button is chosen, and the choices
        // stay.
        prompts().ask({GetString(Text::ChannelMergeNotSupported), Icon::None, Buttons::OkCancel});
    } else if (outcome == Move::OntoItself) {
        prompts().ask({QString::number(from) + ' ' + GetString(Text::ChannelMovedOntoItself),
                       Icon::Question});
        clear_choices();
    }
    return outcome == Move::Done;
}

void ChannelTab::UpDatePulseDis() {
    const QString text = txtPulses->text();
    // The list is fetched anew and the stored position checked against its size, so a position
    // past its end changes nothing.
    const std::vector<int> channels = ChannelList(options());
    if (box_number(text) > kMostPulses) {
        prompts().warn(GetString(Text::MaximumPulses));
        txtPulses->clear();
    } else if (is_box_number(text) && SelectedChannelIndex < channels.size()) {
        set_pulses(options(), channels[SelectedChannelIndex],
                   round_to<std::uint16_t>(box_number(text)));
        mark_changed();
        // show_details would empty txtPulses through clear_choices while the user is typing, so
        // only the tree is rebuilt.
        show_tree(NodeWording::AfterPulseEdit);
    }
}

}  // namespace tessmark::zr
