#include "options/note_validator/ui/mag_head_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "options/note_validator/mag_head.h"
#include "options/note_validator/ui/hands_off.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

struct Choice {
    zr::HeadType type;
    Text caption;
    const char* word;  ///< For the confirmation.
};

constexpr std::array<Choice, 3> kChoices{{
    {zr::HeadType::NotSet, Text::HeadTypeNotSet, "NOT_SET"},
    {zr::HeadType::Optical, Text::HeadTypeOptical, "OPTICAL_SENSOR"},
    {zr::HeadType::Magnetic, Text::HeadTypeMagHead, "MAG_SENSOR"},
}};

constexpr int kListCharacters = 24;

}  // namespace

frmSetBD::frmSetBD(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmSetBD"),
      session_(session),
      Combo1(named<QComboBox>("Combo1")),
      bttnSet(named<QPushButton>("bttnSet", GetString(Text::HeadTypeSet))) {
    setWindowTitle(GetString(Text::MagTypeTitle));
    set_fixed_border();
    for (const Choice& choice : kChoices) {
        Combo1->addItem(GetString(choice.caption), gxp::byte_of(choice.type));
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setMinimumContentsLength(kListCharacters);
    auto* bttnCancel = named<QPushButton>("bttnCancel", GetString(Text::HeadTypeCancel));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Combo1);
    layout->addLayout(button_row({bttnSet, bttnCancel}));

    set_default_buttons(bttnSet, bttnCancel);
    on_device_click(bttnSet, [this] { bttnSet_Click(); });
    on_click(bttnCancel, [this] { unload(); });
}

void frmSetBD::Form_Activate() {
    handle("Form_Activate", PortUse::SkipWhenBusy, [this] { read_head_type(); });
}

void frmSetBD::Form_Unload() {
    workspace().enable_all_options();
}

void frmSetBD::read_head_type() {
    const zr::HandsOff busy(*this, {Combo1, bttnSet});
    if (!zr::require_older_validator(session_)) {
        unload();
        return;
    }
    const zr::HeadReading reading = zr::ReadBDType(session_);
    if (reading.refused) {
        unload();
    } else if (const int index = reading.type ? Combo1->findData(gxp::byte_of(*reading.type)) : -1;
               index >= 0) {
        Combo1->setCurrentIndex(index);
    }
}

void frmSetBD::bttnSet_Click() {
    if (Combo1->currentIndex() < 0) {
        prompts().warn(GetString(Text::NoBdTypeSet));
        return;
    }
    const Choice& choice = kChoices.at(Combo1->currentIndex());
    if (!prompts().answers_yes(GetString(Text::ConfirmValidatorType) + ' ' + choice.word)) {
        return;
    }
    const zr::HandsOff busy(*this, {bttnSet});
    if (zr::SetBDType(session_, choice.type)) {
        unload();
    }
}

}  // namespace tessmark
