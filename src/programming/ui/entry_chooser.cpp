#include "programming/ui/entry_chooser.h"

#include <QBoxLayout>
#include <QComboBox>

#include "programming/ui/file_facts.h"
#include "widgets/controls.h"

namespace tessmark::programming {

EntryChooser::EntryChooser()
    : cmbValidator(named<QComboBox>("cmbValidator")),
      cmbInterface(named<QComboBox>("cmbInterface")) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(buddy_label(Text::Validator, cmbValidator));
    layout->addWidget(cmbValidator);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(buddy_label(Text::Interface, cmbInterface));
    layout->addWidget(cmbInterface, 1);
    cmbValidator->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    hide();

    connect(cmbValidator, &QComboBox::currentIndexChanged, this, [this] {
        list_interfaces();
        chosen();
    });
    connect(cmbInterface, &QComboBox::currentIndexChanged, this, [this] { chosen(); });
}

void EntryChooser::offer(const FileDirectory& directory) {
    const QSignalBlocker quiet_validator(cmbValidator);
    const QSignalBlocker quiet_interface(cmbInterface);
    entries_ = directory.entries;
    cmbValidator->clear();
    for (const DirectoryEntry& entry : entries_) {
        if (cmbValidator->findText(entry.target.name()) < 0) {
            cmbValidator->addItem(entry.target.name());
        }
    }
    cmbInterface->clear();
    list_interfaces();
    setVisible(entries_.size() > 1);
}

void EntryChooser::list_interfaces() {
    const QSignalBlocker quiet(cmbInterface);
    const QString kept = cmbInterface->count() > 0 ? entries_[selected()].interface : QString();
    cmbInterface->clear();
    bool found = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const DirectoryEntry& entry = entries_[i];
        if (entry.target.name() != cmbValidator->currentText()) {
            continue;
        }
        cmbInterface->addItem(entry.description + " – " + entry.version(), qulonglong{i});
        if (entry.interface == kept && !std::exchange(found, true)) {
            cmbInterface->setCurrentIndex(cmbInterface->count() - 1);
        }
    }
}

void EntryChooser::select(std::size_t entry) {
    const QSignalBlocker quiet_validator(cmbValidator);
    const QSignalBlocker quiet_interface(cmbInterface);
    cmbValidator->setCurrentText(entries_.at(entry).target.name());
    list_interfaces();
    cmbInterface->setCurrentIndex(cmbInterface->findData(qulonglong{entry}));
}

std::size_t EntryChooser::selected() const {
    return cmbInterface->currentData().toULongLong();
}

}  // namespace tessmark::programming
