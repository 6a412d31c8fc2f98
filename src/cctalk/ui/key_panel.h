#pragma once

#include <array>

#include <QWidget>

#include "cctalk/tool/device_search.h"

class QLineEdit;
class QPushButton;

namespace tessmark::ccTalk {

/// The BNV key and the DES key of the ccTalk window. They can be seen and changed only when the
/// device has handed them over in trusted mode.
class KeyPanel : public QWidget {
public:
    explicit KeyPanel(Prompts& prompts);

    void show_findings(const Findings& findings);

    DesKey des_key() const;
    void show_des_key(const DesKey& key);

    /// These check a box that has been edited. They refuse by showing the key in use again.
    void txtBNVKey_KeyUp(const QString& key_in_use);
    void txtDESKey_KeyUp(std::size_t index, const DesKey& key_in_use);

    QLineEdit* const txtBNVKey;
    QPushButton* const bttnNewBNVKey;
    QPushButton* const bttnBNVUpdate;
    /// Box 0 holds byte 0 and stands on the right.
    std::array<QLineEdit*, std::tuple_size_v<DesKey>> txtDESKey{};
    QPushButton* const bttnNewDESKey;
    QPushButton* const bttnDESUpdate;

private:
    Prompts& prompts_;
};

}  // namespace tessmark::ccTalk
