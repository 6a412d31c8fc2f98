#pragma once

#include <QString>

#include "services/prompts.h"

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace tessmark {

class KeyBoxes;
class PortCombo;

/// The controls of the connection options, laid out in `window`.
struct ConnectionOptionsForm {
    /// The ids in `Option1`, which the settings store. There is no 1.
    static constexpr int kAutoLanguage = 0;
    static constexpr int kFirstLanguage = 2;

    enum Column { kAddressColumn, kStatusColumn };

    ConnectionOptionsForm(QWidget* window, Prompts& prompts);

    /// Adds the button with the next id.
    void add_language(const QString& code, const QString& name);

    PortCombo* cmbPort = nullptr;
    QRadioButton* optCom = nullptr;
    QRadioButton* optUSB = nullptr;
    QLabel* lblUSB = nullptr;
    QTreeWidget* lv1 = nullptr;
    QPushButton* bttnFindAddress = nullptr;
    QPushButton* bttnCancelFind = nullptr;
    QPushButton* bttnSet = nullptr;
    QLabel* lbladdress = nullptr;
    QLineEdit* txtCode = nullptr;
    QButtonGroup* Option1 = nullptr;
    KeyBoxes* txtTargetKey = nullptr;
    QPushButton* bttnOK = nullptr;
    QPushButton* bttnCancel = nullptr;

private:
    QWidget* port_tab();
    QWidget* address_tab();
    QWidget* cctalk_tab();
    QWidget* language_tab();
    QWidget* key_tab(Prompts& prompts);

    QGridLayout* languages_ = nullptr;
};

}  // namespace tessmark
