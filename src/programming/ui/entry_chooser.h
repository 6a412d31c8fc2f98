#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "programming/file_directory.h"

class QComboBox;

namespace tessmark::programming {

/// The choice among the entries of a group: first the validator, then the interface.
class EntryChooser : public QWidget {
public:
    EntryChooser();

    /// Selects the first entry. The chooser hides itself while there is nothing to choose.
    void offer(const FileDirectory& directory);
    void select(std::size_t entry);
    std::size_t selected() const;

    QComboBox* const cmbValidator;
    QComboBox* const cmbInterface;

    /// Called when the user has chosen another entry.
    std::function<void()> chosen = [] {};

private:
    void list_interfaces();

    std::vector<DirectoryEntry> entries_;
};

}  // namespace tessmark::programming
