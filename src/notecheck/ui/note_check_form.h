#pragma once

#include <array>

#include "notecheck/check_state.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace tessmark {

class Lamp;

namespace notecheck {

class ChannelButton;

/// The controls of the Validation Check window.
struct NoteCheckForm {
    explicit NoteCheckForm(QWidget& window);

    void SetLanguageCheck() const;
    void show(const CheckState& state) const;
    /// Lights a lamp for a moment.
    void flash(Side side) const;

    QPushButton* bttnStart;
    QPushButton* bttnStop;
    QPushButton* bttnclose;
    QGroupBox* Frame1;
    QTreeWidget* lvChannel;
    QGroupBox* Frame7;
    std::array<ChannelButton*, kChannelCount> bttnInhibit{};
    std::array<QLabel*, kChannelCount> lblChan{};
    QLabel* lblBarcode;
    QLineEdit* txtBarcode;
    QCheckBox* chkLog;
    QPushButton* cmdlog;
    QLabel* lbllogpath;
    QCheckBox* chkHoldEscrow;
    QPushButton* bttnAccept;
    QPushButton* bttnReject;
    QLabel* command_panel;
    QLabel* reply_panel;
    QLabel* device_panel;
    QLabel* dataset_panel;
    Lamp* pc1;
    Lamp* pc2;

private:
    void lay_out_channels();
    QLayout* lay_out_panels() const;
    void show_channels(const Channels& channels) const;

    QWidget& window_;
};

}  // namespace notecheck
}  // namespace tessmark
