#pragma once

#include "options/note_validator/ui/option_tab.h"
#include "widgets/input_events.h"

class QPushButton;

namespace tessmark {
class KeyBoxes;
}

namespace tessmark::zr {

/// The ccTalk key and address, and the DES key. Each has a button that writes it at once.
class KeyPanel : public OptionTab {
public:
    explicit KeyPanel(const TabContext& context);

    /// Once for each read, as the boxes are no part of the entries.
    void show_keys();

private:
    QGroupBox* des_frame();
    void show_details() override;
    void show_user_code(Text text);
    void show_des_key(const DesKey& key);

    bool txtCCTAddress_KeyDown();
    void bttncctAddress_Click();
    void bttnSetccTalkKey_Click();
    void bttnReset_Click();
    void bttnSetDESKey_Click();
    void bttnNewRdmDESKey_Click();

    QLineEdit* txtKey;
    QLabel* lblUserCode;
    QPushButton* bttnReset;
    QLineEdit* txtcctAddress;
    QPushButton* bttncctAddress;
    KeyBoxes* txtDESKey;  ///< The last byte stands on the left.
    QGroupBox* frmDESKey;
    InputEvents events_;
};

}  // namespace tessmark::zr
