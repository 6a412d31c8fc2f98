#include "widgets/controls.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace tessmark {
namespace {

const char* const kButtonRow = "button_row";

}  // namespace

QString element(const QString& name, std::size_t index) {
    return name + '(' + QString::number(index) + ')';
}

QLabel* plain_label(const QString& name, const QString& text) {
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLineEdit* short_box(const QString& name, int digits) {
    auto* box = named<QLineEdit>(name);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits + 3, '0')));
    return box;
}

void select_text(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

ListView* list_view(const QString& name, const QStringList& headings) {
    auto* list = named<ListView>(name);
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    return list;
}

void fit_columns(QTreeWidget* list) {
    const int gap = list->fontMetrics().averageCharWidth() * 2;
    for (int column = 0; column < list->columnCount(); ++column) {
        list->resizeColumnToContents(column);
        if (column + 1 < list->columnCount()) {
            list->setColumnWidth(column, list->columnWidth(column) + gap);
        }
    }
}

void PageTabs::show_page(int index, bool shown) {
    // Before the tab goes, so that the row does not pick a neighbour of its own.
    if (!shown && index == currentIndex()) {
        open_first_page(index);
    }
    setTabVisible(index, shown);
    enable_page(index);
    if (!isTabVisible(currentIndex())) {
        open_first_page(-1);
    }
}

void PageTabs::lock_page(int index, bool locked) {
    if (locked) {
        locked_.insert(widget(index));
    } else {
        locked_.remove(widget(index));
    }
    enable_page(index);
}

bool PageTabs::open_page(int index) {
    // The row of tabs would open a hidden or disabled page when the window asks it to.
    if (isTabEnabled(index)) {
        setCurrentIndex(index);
    }
    return currentIndex() == index;
}

bool PageTabs::open_page(QWidget* page) {
    return open_page(indexOf(page));
}

void PageTabs::open_first_page(int except) {
    for (int page = 0; page < count(); ++page) {
        if (page != except && isTabVisible(page)) {
            setCurrentIndex(page);
            return;
        }
    }
}

void PageTabs::enable_page(int index) {
    setTabEnabled(index, isTabVisible(index) && !locked_.contains(widget(index)));
}

QBoxLayout* button_row(std::initializer_list<QWidget*> trailing,
                       std::initializer_list<QWidget*> leading) {
    auto* row = new QHBoxLayout;
    row->setObjectName(kButtonRow);
    for (QWidget* widget : leading) {
        row->addWidget(widget);
    }
    row->addStretch();
    for (QWidget* widget : trailing) {
        row->addWidget(widget);
    }
    return row;
}

bool is_button_row(const QLayout* layout) {
    return layout != nullptr && layout->objectName() == kButtonRow;
}

void set_bold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QFont enlarged_font(const QWidget* widget, double factor) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

void set_colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

bool is_enter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QColor legible(const QColor& colour) {
    constexpr float kPale = 0.72F;
    const QPalette palette = QGuiApplication::palette();
    if (palette.color(QPalette::Base).lightness() > palette.color(QPalette::Text).lightness()) {
        return colour;
    }
    return QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), kPale);
}

BusyPointer::BusyPointer() {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyPointer::~BusyPointer() {
    QGuiApplication::restoreOverrideCursor();
}

DisabledControls::DisabledControls(const QList<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (!control->testAttribute(Qt::WA_ForceDisabled)) {
            disabled_ << control;
            control->setEnabled(false);
        }
    }
}

DisabledControls::~DisabledControls() {
    for (QWidget* control : std::as_const(disabled_)) {
        control->setEnabled(true);
    }
}

}  // namespace tessmark
