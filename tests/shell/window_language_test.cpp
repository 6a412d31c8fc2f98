#include <map>
#include <set>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTreeWidget>

#include "support/languages.h"
#include "support/program/window_tour.h"

namespace tessmark::test {
namespace {

/// Controls whose texts are names in their own languages.
const QStringList kNamedControls{"Option1_"};

struct Shown {
    QString control;
    QString text;
};

QString plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void add_actions(const QWidget* owner, const QString& control, std::vector<Shown>& shown) {
    for (const QAction* action : owner->actions()) {
        if (action->isVisible() && !action->isSeparator()) {
            shown.push_back({control + '/' + action->objectName(), action->text()});
            if (action->toolTip() != action->text()) {
                shown.push_back({control + '/' + action->objectName(), action->toolTip()});
            }
            if (action->menu() != nullptr) {
                add_actions(action->menu(), action->menu()->objectName(), shown);
            }
        }
    }
}

void add_header(const QHeaderView* header, const QString& control, std::vector<Shown>& shown) {
    const QAbstractItemModel* model = header->model();
    for (int section = 0; model != nullptr && section < header->count(); ++section) {
        if (!header->isHidden() && !header->isSectionHidden(section)) {
            shown.push_back(
                {control, model->headerData(section, header->orientation()).toString()});
        }
    }
}

void add_rows(const QAbstractItemModel* model, const QModelIndex& parent, const QString& control,
              std::vector<Shown>& shown) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            shown.push_back({control, cell.data().toString()});
            shown.push_back({control, cell.data(Qt::ToolTipRole).toString()});
        }
        add_rows(model, model->index(row, 0, parent), control, shown);
    }
}

/// The texts that the window shows as it is now: captions, labels, buttons, tabs, list headers and
/// rows, combo box entries, tooltips, menus and pages. What the user types is not among them.
std::vector<Shown> texts_of(QWidget* window) {
    std::vector<Shown> shown{{window->objectName(), window->windowTitle()}};
    if (auto* frame = qobject_cast<QMainWindow*>(window); frame != nullptr) {
        add_actions(frame->menuBar(), "menu", shown);
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || !control->window()->isVisible()) {
            continue;
        }
        QString name = control->objectName();
        for (const QWidget* up = control->parentWidget(); name.isEmpty() && up != nullptr;
             up = up->parentWidget()) {
            name = up->objectName().isEmpty() ? QString() : up->objectName() + "/(unnamed)";
        }
        shown.push_back({name, control->toolTip()});
        if (const auto* label = qobject_cast<QLabel*>(control)) {
            shown.push_back({name, plain(label->text())});
        } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            shown.push_back({name, button->text()});
        } else if (const auto* group = qobject_cast<QGroupBox*>(control)) {
            shown.push_back({name, group->title()});
        } else if (const auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int index = 0; index < tabs->count(); ++index) {
                if (tabs->isTabVisible(index)) {
                    shown.push_back({tabs->parentWidget()->objectName(), tabs->tabText(index)});
                }
            }
        } else if (const auto* combo = qobject_cast<QComboBox*>(control)) {
            for (int index = 0; index < combo->count() && !combo->isEditable(); ++index) {
                shown.push_back({name, combo->itemText(index)});
            }
        } else if (const auto* line = qobject_cast<QLineEdit*>(control)) {
            shown.push_back({name, line->placeholderText()});
        } else if (const auto* page = qobject_cast<QTextBrowser*>(control)) {
            for (const QString& paragraph : page->toPlainText().split('\n')) {
                shown.push_back({name, paragraph});
            }
        } else if (const auto* header = qobject_cast<QHeaderView*>(control)) {
            add_header(header, header->parentWidget()->objectName(), shown);
        } else if (const auto* view = qobject_cast<QAbstractItemView*>(control)) {
            // Folder names are file names.
            if (qobject_cast<const QFileSystemModel*>(view->model()) == nullptr) {
                add_rows(view->model(), {}, name, shown);
            }
        } else if (const auto* bar = qobject_cast<QToolBar*>(control)) {
            add_actions(bar, name, shown);
        }
        if (qobject_cast<QMenu*>(control) == nullptr && !control->actions().isEmpty() &&
            control->contextMenuPolicy() == Qt::ActionsContextMenu) {
            add_actions(control, name, shown);
        }
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        if (qobject_cast<QMainWindow*>(window) == nullptr) {
            add_actions(menu, menu->objectName(), shown);
        }
    }
    return shown;
}

bool is_named_control(const QString& control) {
    return std::any_of(kNamedControls.begin(), kNamedControls.end(),
                       [&](const QString& prefix) { return control.startsWith(prefix); });
}

TEST(EnglishWords, AreFoundBesideNamesAndCodes) {
    const struct {
        const char* text;
        QStringList english;
    } cases[] = {
        {"Параметры ccTalk", {}},
        {"X1 отражённый IR", {}},
        {"Файл ZR4.cr3 в /home/user/data", {}},
        {"Нет ответа на команду GET_FULL_FIRMWARE", {}},
        {"Нажмите кнопку «Get Data».", {}},
        {" CMD> SETUP REQUEST", {}},
        {"COM7 (KB7), GXP 80, EUR 20", {}},
        {"X1 reflected blue", {"reflected", "blue"}},
        {"PASS", {"PASS"}},
        {"Ключ DES: Hi...Lo", {"Hi", "Lo"}},
        {"&Initialise", {"Initialise"}},
    };
    for (const auto& [text, english] : cases) {
        EXPECT_EQ(english_words(text), english) << text;
    }
}

class RussianWindows : public WindowTour, public testing::WithParamInterface<TourStop> {
protected:
    void SetUp() override { qputenv("TESSMARK_TEST_LANGUAGE", "ru"); }
};

INSTANTIATE_TEST_SUITE_P(Each, RussianWindows, testing::ValuesIn(WindowTour::stops()), stop_name);

TEST_P(RussianWindows, ShowNoEnglishText) {
    // Each text once, and a page of text by its first lines.
    constexpr int kLinesOfAControl = 5;
    std::set<std::pair<QString, QString>> reported;
    std::map<QString, int> lines;
    visit(GetParam(), [&](QWidget* window, const QString& state) {
        for (const auto& [control, text] : texts_of(window)) {
            const QStringList english = english_words(text);
            if (!english.isEmpty() && !is_named_control(control) &&
                reported.emplace(control, text).second && ++lines[control] <= kLinesOfAControl) {
                ADD_FAILURE() << "English in " << state.toStdString() << ": "
                              << control.toStdString() << ": \"" << text.toStdString() << '"';
            }
        }
    });
}

}  // namespace
}  // namespace tessmark::test
