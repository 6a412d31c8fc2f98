#include "options/note_validator/ui/option_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

constexpr QColor kInvalidBackground(255, 128, 128);

}  // namespace

void OptionTab::show_options() {
    for (const auto& [box, entry] : boxes_) {
        box->setText(*entry);
        box->setPalette({});
    }
    for (const auto& [check, entry] : checks_) {
        check->setChecked(*entry);
    }
    show_details();
}

QLineEdit* OptionTab::box_of(const QString* entry) const {
    for (const auto& [box, bound] : boxes_) {
        if (bound == entry) {
            return box;
        }
    }
    return nullptr;
}

QLineEdit* OptionTab::bound_box(const QString& name, int digits, QString& entry,
                                std::function<void(QLineEdit*)> check) {
    QLineEdit* box = short_box(name, digits);
    boxes_.emplace_back(box, &entry);
    on_edit(box, [this, box, &entry, check = std::move(check)] {
        mark_changed();
        if (check) {
            check(box);
        }
        entry = box->text();
    });
    return box;
}

QCheckBox* OptionTab::bound_check(const QString& name, Text caption, bool& entry) {
    auto* check = named<QCheckBox>(name, GetString(caption));
    checks_.emplace_back(check, &entry);
    on_change(check, [check, &entry] { entry = check->isChecked(); });
    return check;
}

void OptionTab::on_edit(QLineEdit* box, Handler handler) {
    connect(box, &QLineEdit::textEdited, this, [this, box, handler = std::move(handler)] {
        box->setPalette({});
        handle(box->objectName() + "_Change", handler);
    });
}

void OptionTab::on_change(QAbstractButton* button, Handler handler) {
    connect(button, &QAbstractButton::clicked, this, [this, button, handler = std::move(handler)] {
        mark_changed();
        handle(button->objectName() + "_Click", handler);
    });
}

void OptionTab::on_device_click(QAbstractButton* button, Handler handler) {
    connect(button, &QAbstractButton::clicked, this, [this, button, handler = std::move(handler)] {
        context_.handle(button->objectName() + "_Click", PortUse::RefuseWhenBusy, handler);
    });
}

void OptionTab::handle(const QString& procedure, const Handler& handler) const {
    context_.handle(procedure, PortUse::None, handler);
}

QGroupBox* frame(const QString& name, const QString& caption, QLayout* content) {
    auto* group = named<QGroupBox>(name, caption);
    group->setLayout(content);
    return group;
}

QLineEdit* unsigned_only(QLineEdit* box) {
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[^-]*"), box));
    return box;
}

void mark_invalid(QLineEdit* box) {
    set_colour(box, QPalette::Base, kInvalidBackground);
    set_colour(box, QPalette::Text, Qt::black);
    box->setFocus();
}

void force_checked(QAbstractButton* button, bool checked) {
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
}

ValidatorFrame::ValidatorFrame(const QString& name, const QString& version_name,
                               const QString& serial_name)
    : version_(plain_label(version_name, GetString(Text::Version))),
      serial_(plain_label(serial_name, GetString(Text::SerialNumber))),
      frame_(frame(name, GetString(Text::Validator), new QVBoxLayout)) {
    frame_->layout()->addWidget(version_);
    frame_->layout()->addWidget(serial_);
}

void ValidatorFrame::show(const ValidatorOptions& options) const {
    version_->setText(GetString(Text::Version) + ":  " + options.firmware.version_text());
    serial_->setText(GetString(Text::SerialNumber) + "  " + QString::number(options.serial_number));
}

}  // namespace tessmark::zr
