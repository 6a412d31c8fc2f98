#include "options/settings/ui/settings_form.h"

#include <algorithm>

#include "options/settings/statistics.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/side_by_side.h"

namespace tessmark::zt {
namespace {

/// Stacks the controls in the middle of a column.
void centre(QVBoxLayout* column, const QWidgetList& controls) {
    const int margin = controls.front()->fontMetrics().height() * 8;
    column->setContentsMargins(margin, 0, margin, 0);
    column->addStretch();
    for (QWidget* control : controls) {
        column->addWidget(control);
    }
    column->addStretch();
}

}  // namespace

SettingsForm::SettingsForm(QWidget* window)
    : frameStart(named<QWidget>("frameStart")),
      lblStart(plain_label("lblStart", GetString(Text::ClickGetData))),
      prg1(named<QProgressBar>("prg1")),
      lblDesc(plain_label("lblDesc", GetString(Text::TargetDetails))),
      // Room for the most options, so that the window keeps its size as they come and go.
      SSTab1(editor_tabs("SSTab1", window->fontMetrics().height() * QSize(64, 34))),
      lvDetails(
          list_view("lvDetails", {GetString(Text::TargetItem), GetString(Text::TargetItemValue)})),
      lv1(list_view("lv1",
                    {GetString(Text::TargetParameter), GetString(Text::TargetParameterValue)})),
      next_interface(instruction("lblIns5", Text::InterfaceAfterUpdate)),
      lblPrg1(plain_label("lblPrg1")),
      prg2(named<QProgressBar>("prg2")),
      bttnUpdate(named<QPushButton>("bttnUpdate", GetString(Text::ApplyChanges))),
      bttnExit(named<QPushButton>("bttnExit1", GetString(Text::TargetExit))),
      frames_(new QStackedLayout(window)) {
    centre(new QVBoxLayout(frameStart), {lblStart, prg1});
    lvDetails->setHeaderHidden(true);
    add_pages();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(banner("frameBorder", lblDesc));
    column->addWidget(SSTab1, 1);
    column->addLayout(button_row({bttnUpdate, bttnExit}));
    frames_->addWidget(frameStart);
    frames_->addWidget(content);
    options.show_state({});
}

void SettingsForm::add_pages() {
    QVBoxLayout* page = add_page(SSTab1, GetString(Text::TargetDetails));
    auto* grid = new QGridLayout;
    grid->addWidget(plain_label("Label10", GetString(Text::TargetData)), 0, 0);
    grid->addWidget(plain_label("Label11", GetString(Text::ChannelCountStats)), 0, 1);
    grid->addWidget(lvDetails, 1, 0);
    grid->addWidget(lv1, 1, 1);
    lv1->setColumnWidth(0, lv1->fontMetrics().height() * 12);
    page->addLayout(grid);

    page = add_page(SSTab1, GetString(Text::DatasetSettings));
    page->addWidget(instruction("lblIns0", Text::SelectChannelHint));
    page->addLayout(channels.tree_layout(), 1);
    page->addWidget(instruction("Label7", Text::DatasetInhibitsNote));

    page = add_page(SSTab1, GetString(Text::CctalkSettings));
    page->addWidget(instruction("lblIns1", Text::ClickMultiplierHint));
    auto* lists = new QHBoxLayout;
    lists->addWidget(channels.lvCct, 1);
    lists->addWidget(channels.lvCctMul, 1);
    for (QTreeWidget* list : {channels.lvCct, channels.lvCctMul}) {
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }
    // The fields go below the lists where the page cannot hold the columns of both beside them.
    auto* row = new SideBySide("cctalk_row");
    row->add(lists, 1);
    row->add(options.cctalk_fields);
    page->addWidget(row, 1);
    page->addWidget(options.frmPayOutOptions);

    page = add_page(SSTab1, GetString(Text::MdbSettings));
    page->addWidget(instruction("lblIns2", Text::ClickParameterHint));
    page->addWidget(channels.lvMDB);

    page = add_page(SSTab1, GetString(Text::Mx26Settings));
    page->addWidget(instruction("lblIns3", Text::InformationOnlyHint));
    page->addWidget(channels.lvID003);

    add_page(SSTab1, GetString(Text::GeneralOptions))->addWidget(options.general_options);
    centre(add_page(SSTab1, GetString(Text::UpdateChanges)), {next_interface, prg2, lblPrg1});
}

void SettingsForm::show_start_frame(bool shown) const {
    frames_->setCurrentIndex(shown ? 0 : 1);
}

void SettingsForm::show_details(const DeviceSettings& device) const {
    fill_list(lvDetails,
              {{GetString(Text::FirmwareVersion), device.firmware_version},
               {GetString(Text::DatasetVersion), device.dataset_version},
               {GetString(Text::TargetSerialNumber), QString::number(device.serial_number)},
               {GetString(Text::Interface), device.interface_label}});
    announce_interface(device.interface_label);

    const QStringList& codes = device.record.InterfaceCodes;
    const bool cctalk = std::any_of(codes.begin(), codes.end(), [&](const QString& code) {
        return Target{code, device.record.ModelText}.has_cctalk_options();
    });
    SSTab1->show_page(kCctTab, cctalk);
    SSTab1->show_page(kMdbTab, codes.contains("MDB"));
    SSTab1->show_page(kId003Tab, codes.contains("ID3"));
    SSTab1->setCurrentIndex(kDetailsTab);
}

void SettingsForm::announce_interface(const QString& name) const {
    const QString lead = GetString(Text::InterfaceAfterUpdate);
    next_interface->setText(lead + (lead.endsWith(':') ? " " : ": ") + name);
}

void SettingsForm::show_box(Field field) const {
    QLineEdit* box = options.box(field);
    SSTab1->open_page(SSTab1->widget(kCctTab)->isAncestorOf(box) ? kCctTab : kGeneralTab);
    select_text(box);
}

void SettingsForm::lock_tabs(bool locked) const {
    if (locked) {
        SSTab1->setCurrentIndex(kUpdateTab);
    }
    for (int tab = kDetailsTab; tab < kUpdateTab; ++tab) {
        SSTab1->lock_page(tab, locked);
    }
}

void FormatStatData(ByteView data, QTreeWidget* list, bool little_endian) {
    fill_list(list, statistics_rows(data, little_endian ? ByteOrder::Little : ByteOrder::Big));
}

}  // namespace tessmark::zt
