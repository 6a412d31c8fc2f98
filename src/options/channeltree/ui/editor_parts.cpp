#include "options/channeltree/ui/editor_parts.h"

#include <algorithm>

#include <QHeaderView>
#include <QStyle>
#include <QTabBar>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zt {

QIcon editor_image(const QString& key) {
    return QIcon(":/channeltree/icons/" + key + ".svg");
}

QWidget* banner(const QString& name, QLabel* title) {
    auto* band = named<QFrame>(name);
    band->setFrameShape(QFrame::StyledPanel);
    band->setBackgroundRole(QPalette::Base);
    band->setAutoFillBackground(true);
    QLabel* picture = plain_label("picture");
    picture->setPixmap(editor_image("Validator").pixmap({28, 28}, band->devicePixelRatio()));
    set_bold(title);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(picture);
    row->addWidget(title, 1);
    return band;
}

QLabel* instruction(const QString& name, Text text) {
    QLabel* label = plain_label(name, GetString(text));
    label->setWordWrap(true);
    return label;
}

namespace {

/// Asks for room for its whole row of tabs, which scrolls only where the screen has less.
class EditorTabs : public AskingFor<PageTabs> {
public:
    QSize sizeHint() const override {
        QSize size = AskingFor<PageTabs>::sizeHint();
        size.setWidth(std::max(size.width(), tabBar()->sizeHint().width() + 2 * frame_width()));
        return size;
    }

private:
    int frame_width() const {
        return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    }
};

}  // namespace

PageTabs* editor_tabs(const QString& name, QSize room) {
    auto* tabs = named<EditorTabs>(name);
    tabs->set_preferred_size(room);
    // On a screen too narrow for the whole row, the row scrolls and the pages keep their width.
    tabs->setUsesScrollButtons(true);
    tabs->setElideMode(Qt::ElideNone);
    // So that a box has checked its text before its page goes.
    tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    return tabs;
}

QVBoxLayout* add_page(QTabWidget* tabs, const QString& caption) {
    auto* page = new QWidget;
    tabs->addTab(page, caption);
    return new QVBoxLayout(page);
}

void fill_list(QTreeWidget* list, const Rows& rows) {
    const int row = list->indexOfTopLevelItem(list->currentItem());
    const int column = list->currentColumn();
    list->clear();
    for (const QStringList& cells : rows) {
        new QTreeWidgetItem(list, cells);
    }
    if (QTreeWidgetItem* current = list->topLevelItem(row)) {
        list->setCurrentItem(current, column);
    }
    list->header()->setMinimumSectionSize(list->fontMetrics().averageCharWidth() * 11);
    fit_columns(list);
}

void hold_columns(QTreeWidget* list) {
    // The last column stretches over the rest of the list: only its contents count.
    const int last = list->columnCount() - 1;
    const QHeaderView* header = list->header();
    int width = std::max({header->sectionSizeHint(last),
                          static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(last),
                          header->minimumSectionSize()});
    for (int column = 0; column < last; ++column) {
        width += list->columnWidth(column);
    }
    list->setMinimumWidth(width + 2 * list->frameWidth());
}

}  // namespace tessmark::zt
