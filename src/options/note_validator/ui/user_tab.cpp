#include "options/note_validator/ui/user_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

struct FlagBox {
    const char* name;
    Text caption;
    Flag flag;
};

constexpr std::array<FlagBox, 3> kFlagBoxes{{
    {"chkCreditJam", Text::GiveCreditAfterSafeJam, kCreditAfterJam},
    {"chkStackFraudDisable", Text::CreditOnRollerExitError, kCreditOnRollerExit},
    {"chkDisableEscrowRejectDetection", Text::DisableEscrowRejectDetection,
     kNoEscrowRejectDetection},
}};

constexpr std::array kHeads{HeadType::Optical, HeadType::Magnetic};
constexpr std::array kHeadCaptions{Text::NoMag, Text::MagHead};

}  // namespace

UserTab::UserTab(const TabContext& context)
    : OptionTab(context),
      Frame8(named<QWidget>("Frame8")),
      chkGXPEscrow(bound_check("chkGXPEscrow", Text::NoGxpEscrow, entries().no_gxp_escrow)) {
    auto* pair = new QVBoxLayout(Frame8);
    pair->setContentsMargins({});
    pair->addWidget(bound_check("chkStacker", Text::StackerRetry, entries().stacker_retry));
    pair->addWidget(chkGXPEscrow);

    auto* column = new QVBoxLayout;
    column->addWidget(Frame8);
    for (const FlagBox& box : kFlagBoxes) {
        QCheckBox* check = bound_check(box.name, box.caption, entries().flags.at(box.flag));
        flag_boxes_.emplace_back(check, box.flag);
        column->addWidget(check);
    }
    Picture2 = head_choice();
    column->addWidget(Picture2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame13.widget());
    layout->addWidget(frame("frmUserOptions", GetString(Text::UserOptions), column));
    layout->addStretch();
}

QWidget* UserTab::head_choice() {
    auto* choices = named<QWidget>("Picture2");
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins({});
    for (std::size_t index = 0; index < kHeads.size(); ++index) {
        opHead.push_back(
            named<QRadioButton>(element("opHead", index), GetString(kHeadCaptions[index])));
        row->addWidget(opHead.back());
        on_change(opHead.back(), [this, index] { entries().head = kHeads.at(index); });
    }
    row->addStretch();
    return choices;
}

void UserTab::show_details() {
    Frame13.show(options());
    Frame8->setVisible(has().stacker_retry);
    chkGXPEscrow->setEnabled(has().gxp_escrow);
    for (const auto& [check, flag] : flag_boxes_) {
        check->setVisible(has().flags.at(flag));
    }
    Picture2->setVisible(has().head_type);
    show_choice(opHead, kHeads, entries().head);
}

}  // namespace tessmark::zr
