#include "gxphost/ui/egxp_options_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/key_boxes.h"

namespace tessmark {

frmeGXPOptions::frmeGXPOptions(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmeGXPOptions"),
      session_(session),
      bttnSet(named<QPushButton>("bttnSet", GetString(Text::HeadTypeSet))),
      bttnClear(named<QPushButton>("bttnClear", '&' + GetString(Text::CalibrationClear))),
      txtNew(new KeyBoxes("txtNew", session.prompts(), KeyBoxes::Range::PositiveHalves)),
      bttnSetNewKey(named<QPushButton>("bttnSetNewKey", GetString(Text::SetEgxpKey))) {
    setWindowTitle(kProductName);
    set_fixed_border();
    auto* Frame2 = named<QGroupBox>("Frame2", GetString(Text::ValidatorEgxpEncryption));
    Frame2->setLayout(button_row({}, {bttnSet, bttnClear}));
    auto* Frame1 = named<QGroupBox>("Frame1", GetString(Text::ValidatorEgxpKey));
    Frame1->setLayout(button_row({bttnSetNewKey}, {txtNew}));
    auto* bttnExit = named<QPushButton>("bttnExit", GetString(Text::AutoDiagnosticsExit));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addWidget(Frame1);
    layout->addLayout(button_row({bttnExit}));

    set_default_buttons(nullptr, bttnExit);
    on_device_click(bttnSet,
                    [this] { set_link_mode(kLinkModeEncrypted, GetString(Text::EgxpModeSet)); });
    on_device_click(bttnClear,
                    [this] { set_link_mode(kLinkModePlain, GetString(Text::EgxpModeDisabled)); });
    on_device_click(bttnSetNewKey, [this] { bttnSetNewKey_Click(); });
    on_click(bttnExit, [this] { unload(); });
}

void frmeGXPOptions::Form_Load() {
    session_.use_stored_connection();
    workspace().DisplaySettings();
}

PortGuard frmeGXPOptions::open_port(GXPProc::Entry entry) {
    const int number = session_.ComPort;
    PortGuard port =
        session_.encrypted_link().open_port(number, session_.commands().get_address(), entry);
    if (!port) {
        prompts().fail(with_port_reason(GetString(Text::UnableToOpenComport).arg(number), number));
    }
    return port;
}

void frmeGXPOptions::set_link_mode(std::uint8_t mode, const QString& confirmation) {
    const DisabledControls disabled({bttnSet, bttnClear, bttnSetNewKey});
    const PortGuard port = open_port(GXPProc::Entry::Serial);
    if (session_.encrypted_validator().write_option_byte(mode)) {
        prompts().inform(confirmation);
    }
}

void frmeGXPOptions::bttnSetNewKey_Click() {
    const auto key = txtNew->key({GetString(Text::EnterValidValueNow), Icon::Critical});
    if (!key) {
        return;
    }
    const DisabledControls disabled({bttnSet, bttnClear, bttnSetNewKey});
    const PortGuard port = open_port(GXPProc::Entry::Usb);
    if (!port) {
        return;
    }
    switch (session_.encrypted_link().set_device_fixed_key(FixedKey::from_bytes(*key))) {
    case GXPProc::KeyChange::Refused:
        break;
    case GXPProc::KeyChange::Changed:
        prompts().tell(GetString(Text::FixedKeyChanged));
        break;
    case GXPProc::KeyChange::FoundNew:
        prompts().tell(GetString(Text::FixedKeyFoundNew));
        break;
    case GXPProc::KeyChange::FoundOld:
        prompts().warn(GetString(Text::FixedKeyFoundOld));
        break;
    case GXPProc::KeyChange::FoundNeither:
        prompts().fail(GetString(Text::FixedKeyFoundNeither));
        break;
    }
}

}  // namespace tessmark
