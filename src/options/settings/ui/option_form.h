#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "options/channeltree/ui/editor_parts.h"
#include "options/settings/option_state.h"

namespace tessmark::zt {

/// The controls that show an OptionState. The settings window puts its three parts on its tabs.
struct OptionForm {
    OptionForm();

    QCheckBox* check(Option option) const { return checks_.at(static_cast<int>(option)); }
    QLineEdit* box(Field field) const { return boxes_.at(static_cast<int>(field)); }

    /// Sets every control from the state, and shows exactly those that it allows.
    void show_state(const OptionState& state) const;
    void show_des_key(const DesKey& key) const;
    /// Widens the interface list, where it must, to show the names that it holds whole.
    void fit_interface_list() const;

    QTreeWidget* lvIFList;
    QComboBox* cmbRetries;
    QPushButton* cmdSetPin;
    QComboBox* cmbCCTSecurity;
    QTreeWidget* lstChannelRoute;
    /// The DES key is kept but not offered for editing, so these stay hidden.
    std::array<QLineEdit*, std::tuple_size_v<DesKey>> txtDESKey{};
    QPushButton* bttnNewDESKey;

    QWidget* general_options = nullptr;
    QLayout* cctalk_fields = nullptr;
    QGroupBox* frmPayOutOptions;

private:
    using Condition = std::function<bool(const OptionState&)>;

    void make_checks();
    void make_boxes();
    /// Adds a captioned control as the next row. With a condition, both are shown while it holds.
    void add_row(QGridLayout* grid, const QString& name, const QString& caption, QWidget* control,
                 const Condition& shown = {});
    QLayout* number_fields();
    QLayout* option_column();
    QWidget* card_inhibits() const;
    void lay_out_general_options();
    void lay_out_cctalk_fields();
    QGroupBox* payout_channel(int channel);
    void lay_out_payout_options();

    std::array<QCheckBox*, static_cast<int>(Option::End)> checks_{};
    std::array<QLineEdit*, static_cast<int>(Field::End)> boxes_{};
    std::array<int, static_cast<int>(Field::End)> length_limits_{};
    std::vector<std::pair<QWidget*, Condition>> conditional_;
};

}  // namespace tessmark::zt
