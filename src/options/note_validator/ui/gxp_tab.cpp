#include "options/note_validator/ui/gxp_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "options/note_validator/addresses_and_keys.h"
#include "options/note_validator/entry_rules.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

constexpr int kValuesInRow = 4;
constexpr int kMultiplierDigits = 8;

}  // namespace

GxpTab::GxpTab(const TabContext& context, Handler address_changed)
    : OptionTab(context),
      address_changed_(std::move(address_changed)),
      Frame4(frame("Frame4", GetString(Text::GxpValuePerChannel), value_boxes())),
      txtAddress(short_box("txtAddress", kByteDigits)) {
    QLineEdit* txtValMul = bound_box(
        "txtValMul", kMultiplierDigits, entries().ValueMultiplier, [this](QLineEdit* box) {
            const QString text = box->text();
            if (!text.isEmpty() &&
                (!is_number_up_to(text, kHighestValueMultiplier) || box_number(text) < 0)) {
                prompts().tell(GetString(Text::MaximumMultiplier));
                box->setText("1");
            }
        });
    auto* bttnSetAddress = named<QPushButton>("bttnSetAddress", GetString(Text::SetAddress));
    on_device_click(bttnSetAddress, [this] { bttnSetAddress_Click(); });
    on_edit(txtAddress, [] {});
    Frame18 =
        frame("Frame18", GetString(Text::GxpAddress), button_row({}, {txtAddress, bttnSetAddress}));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame4);
    layout->addWidget(
        frame("Frame5", GetString(Text::ValueMultiplier), button_row({}, {txtValMul})));
    layout->addWidget(Frame18);
    layout->addStretch();
}

QLayout* GxpTab::value_boxes() {
    const auto check = [this](QLineEdit* box) {
        if (box_number(box->text()) > kHighestByte) {
            box->setText("0");
            box->selectAll();
            prompts().warn(GetString(Text::MaxValue255));
        }
    };
    auto* grid = new QGridLayout;
    for (int index = 0; index < kChannelCount; ++index) {
        const int row = index / kValuesInRow;
        const int column = index % kValuesInRow * 2;
        QLineEdit* box = bound_box(element("txtVal", index), kByteDigits,
                                   entries().ValuePerChannel.at(index), check);
        box->setAccessibleName(numbered(Text::Channel, index + 1));
        grid->addWidget(plain_label(element("Label2", index), QString::number(index + 1)), row,
                        column, Qt::AlignRight);
        grid->addWidget(unsigned_only(box), row, column + 1, Qt::AlignLeft);
        grid->setColumnStretch(column + 1, 1);
    }
    return grid;
}

void GxpTab::show_details() {
    Frame4->setTitle(GetString(has().mdb && options().firmware.is_newer()
                                   ? Text::GxpMdbValuePerChannel
                                   : Text::GxpValuePerChannel));
    Frame18->setVisible(has().gxp_address);
}

void GxpTab::show_address() {
    if (const auto address = options().gxp_address) {
        txtAddress->setText(QString::number(*address));
    }
}

void GxpTab::bttnSetAddress_Click() {
    const QString text = txtAddress->text();
    if (!is_gxp_address(text)) {
        mark_invalid(txtAddress);
        prompts().warn(GetString(Text::AddressValueInvalid) + "\r\n" +
                       GetString(Text::ValidatorAddressValues));
    } else if (confirm(GetString(Text::ConfirmGxpAddress) + ' ' + number_text(box_number(text))) &&
               UpdateGXPAddress(link(), box_byte(text), options().serial_number)) {
        address_changed_();
    }
}

}  // namespace tessmark::zr
