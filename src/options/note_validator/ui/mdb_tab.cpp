#include "options/note_validator/ui/mdb_tab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

constexpr int kDigits = 5;

constexpr std::array<Text, kMdbOptionCount> kOptionCaptions{
    Text::DisableEscrow, Text::DisableEscrowTimeout, Text::FastReset, Text::DisableResetAfterJams,
    Text::EnablePollTimeout};

}  // namespace

MdbTab::MdbTab(const TabContext& context)
    : OptionTab(context), lblFeature(plain_label("lblFeature")) {
    auto* rows = new QFormLayout;
    rows->addRow(plain_label("Label3(1)", GetString(Text::MdbCountryCode)),
                 bound_box("txtMDB(0)", kDigits, entries().MDBCountryCode));
    rows->addRow(plain_label("Label3(0)", GetString(Text::MdbMultiplier)),
                 bound_box("txtMDB(1)", kDigits, entries().MDBValueMultiplier));
    rows->addRow(plain_label("Label3(3)", GetString(Text::MdbPointPosition)),
                 bound_box("txtMDB(2)", kDigits, entries().MDBDecimalPlaces));
    rows->addRow(plain_label("Label3(2)", GetString(Text::MdbFeatureLevel)), lblFeature);

    auto* column = new QVBoxLayout;
    for (std::size_t bit = 0; bit < chkMDB.size(); ++bit) {
        chkMDB[bit] =
            bound_check(element("chkMDB", bit), kOptionCaptions[bit], entries().MDBOptionBits[bit]);
        column->addWidget(chkMDB[bit]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame("Frame6", GetString(Text::MdbParameters), rows));
    layout->addWidget(frame("Frame7", GetString(Text::MdbOptionsFrame), column));
    layout->addStretch();
    rows->setRowVisible(lblFeature, false);
}

void MdbTab::show_details() {
    lblFeature->setText(QString::number(options().MDBFeatureLevel()));
    for (std::size_t bit = 0; bit < chkMDB.size(); ++bit) {
        chkMDB[bit]->setEnabled(has().mdb_options[bit]);
    }
}

}  // namespace tessmark::zr
