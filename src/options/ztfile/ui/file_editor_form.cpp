#include "options/ztfile/ui/file_editor_form.h"

#include <QGridLayout>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zt {

FileEditorForm::FileEditorForm(QWidget* window)
    : SSTab1(editor_tabs("SSTab1", window->fontMetrics().height() * QSize(56, 28))),
      bttnOpenFile(named<QPushButton>("bttnOpenFile")),
      lvInterfaces(list_view("lvInterfaces", {GetString(Text::Interface)})),
      id003_caption(instruction("lblIns4", Text::ViewMx17Parameters)),
      lblSave(plain_label("lblSave")),
      next(named<QPushButton>("bttnNav0", GetString(Text::Next))),
      previous(named<QPushButton>("bttnNav1", GetString(Text::Previous))),
      exit(named<QPushButton>("bttnNav2", GetString(Text::EditorExit))),
      bttnSaveDataset(named<QPushButton>("bttnSaveDataset", GetString(Text::SaveModifiedDataset))) {
    add_pages();
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(banner("banner", plain_label("lblTitle", GetString(Text::ModifyZtFile))));
    layout->addWidget(SSTab1, 1);
    layout->addLayout(button_row({bttnSaveDataset, exit}, {previous, next}));

    SSTab1->setCurrentIndex(kChannelTab);
    for (const Tab tab : {kOpenTab, kSaveTab, kCctTab, kMdbTab}) {
        offer_tab(tab, false);
    }
    for (QPushButton* button : {next, previous, bttnOpenFile}) {
        button->setEnabled(false);
        button->hide();
    }
    offer_pulses(false);
    offer_id003(false);
}

QLayout* FileEditorForm::pulse_layout() {
    constexpr std::array kCaptions{Text::PulseHighMs, Text::PulseLowMs, Text::PulseMultiplier};
    auto* grid = new QGridLayout;
    for (int i = 0; i < kPulseBoxes; ++i) {
        lblPulse[i] = plain_label("lblPulse" + QString::number(i), GetString(kCaptions[i]));
        txtPulse[i] = short_box("txtPulse" + QString::number(i), 3);
        lblPulse[i]->setBuddy(txtPulse[i]);
        grid->addWidget(lblPulse[i], i, 0);
        grid->addWidget(txtPulse[i], i, 1);
    }
    grid->setColumnStretch(2, 1);
    return grid;
}

void FileEditorForm::add_pages() {
    QVBoxLayout* page = add_page(SSTab1, {});
    page->addWidget(instruction("lblIns0", Text::OpenZtFile));
    page->addWidget(plain_label("lblFileName"));
    page->addWidget(bttnOpenFile);

    page = add_page(SSTab1, GetString(Text::ChannelData));
    page->addWidget(instruction("lblIns1", Text::SelectChannelHint));
    page->addLayout(channels.tree_layout(pulse_layout()));

    page = add_page(SSTab1, GetString(Text::CctalkParametersTab));
    auto* lists = new QGridLayout;
    lists->addWidget(instruction("lblIns2", Text::SetCctalkParameters), 0, 0, Qt::AlignBottom);
    lists->addWidget(instruction("lblIns7", Text::ClickMultiplierHint), 0, 1, Qt::AlignBottom);
    lists->addWidget(channels.lvCct, 1, 0);
    lists->addWidget(channels.lvCctMul, 1, 1);
    page->addLayout(lists);

    page = add_page(SSTab1, GetString(Text::MdbSettings));
    page->addWidget(instruction("lblIns3", Text::SetMdbParameters));
    page->addWidget(instruction("lblIns8", Text::ClickParameterHint));
    page->addWidget(channels.lvMDB);

    page = add_page(SSTab1, GetString(Text::GeneralOptions));
    lists = new QGridLayout;
    lists->addWidget(lvInterfaces, 1, 0);
    lists->addWidget(id003_caption, 0, 1);
    lists->addWidget(channels.lvID003, 1, 1);
    page->addLayout(lists);

    page = add_page(SSTab1, {});
    page->addWidget(instruction("lblIns5", Text::SaveChangesToNewFile));
    lblSave->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    page->addWidget(lblSave);
}

void FileEditorForm::offer_tab(Tab tab, bool offered) const {
    SSTab1->show_page(tab, offered);
}

void FileEditorForm::offer_pulses(bool offered) const {
    for (int i = 0; i < kPulseBoxes; ++i) {
        lblPulse[i]->setVisible(offered);
        txtPulse[i]->setVisible(offered);
    }
}

void FileEditorForm::offer_id003(bool offered) const {
    id003_caption->setVisible(offered);
    channels.lvID003->setVisible(offered);
}

}  // namespace tessmark::zt
