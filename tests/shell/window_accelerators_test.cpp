/*
 * Looks for clashes between Alt letters in every window of the tour, once for each of five
 * languages. marked_captions() gathers the visible captions of a window, and accelerator() takes
 * the letter from each. One test compares these letters with the menu bar, the other compares them
 * within the window. Two English wordings are let through on purpose.
 */
#include <map>
#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>

#include "support/program/window_tour.h"

namespace tessmark::test {
namespace {

/// The letter that Alt presses with `caption`, in upper case; none when it has no mark.
std::optional<QChar> accelerator(const QString& caption) {
    // A doubled "&" stands for a plain ampersand, so the search goes on behind both characters. In
    // "A && &B" the pair at index 2 is skipped and the mark at index 5 gives "B". A lone "&" at
    // the end marks nothing.
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf('&', at + 2)) {
        if (caption[at + 1] != '&') {
            return caption[at + 1].toUpper();
        }
    }
    return std::nullopt;
}

// The control's object name is carried along only for the failure report.
struct Marked {
    QString control;
    QString caption;
};

/// The captions with an accelerator that the window shows now.
std::vector<Marked> marked_captions(QWidget* window) {
    // Captions without a mark are collected as well; callers drop them when accelerator() returns
    // nothing.
    std::vector<Marked> marked;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, so controls on a tab page that is not in
        // front are left out.
        if (!control->isVisibleTo(window)) {
            continue;
        }
        if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            marked.push_back({button->objectName(), button->text()});
        } else if (const auto* label = qobject_cast<QLabel*>(control);
                   label != nullptr && label->buddy() != nullptr) {
            // A label reacts to its letter only through a buddy, to which it passes the focus, so
            // labels without one are ignored.
            marked.push_back({label->objectName(), label->text()});
        } else if (const auto* group = qobject_cast<QGroupBox*>(control)) {
            marked.push_back({group->objectName(), group->title()});
        } else if (const auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int index = 0; index < tabs->count(); ++index) {
                // A tab bar is usually an inner part of its tab widget, so the parent's name is
                // the more useful one in a report.
                marked.push_back({tabs->parentWidget()->objectName(), tabs->tabText(index)});
            }
        }
    }
    return marked;
}

class Accelerators : public WindowTour,
                     public testing::WithParamInterface<std::tuple<const char*, TourStop>> {
protected:
    // The language must be in the environment before visit() starts the program.
    void SetUp() override { qputenv("TESSMARK_TEST_LANGUAGE", std::get<0>(GetParam())); }
};

// Joins both parameters into one name, such as "de_" followed by the name of the stop, so that the
// same stop stays distinct in each language.
std::string language_and_stop(const testing::TestParamInfo<std::tuple<const char*, TourStop>>& at) {
    return std::string(std::get<0>(at.param)) + '_' + std::get<1>(at.param).name;
}

INSTANTIATE_TEST_SUITE_P(Each, Accelerators,
                         testing::Combine(testing::Values("en", "de", "es", "pt", "ru"),
                                          testing::ValuesIn(WindowTour::stops())),
                         language_and_stop);

// Alt with a letter of the menu bar opens that menu, whatever a window marks with it.
TEST_P(Accelerators, NoWindowSharesALetterWithTheMenuBar) {
    // The conversion to string_view makes this compare the text; two char pointers would be
    // compared by address.
    const bool english = std::string_view(std::get<0>(GetParam())) == "en";
    visit(std::get<1>(GetParam()), [&](QWidget* window, const QString& state) {
        const auto* frame = qobject_cast<QMainWindow*>(main_window());
        ASSERT_NE(frame, nullptr);
        // The main window owns the menu bar, so its marks would only be compared with themselves.
        if (window == frame) {
            return;
        }
        // The menus are read anew in every state, so the comparison uses the captions shown at
        // that moment.
        std::map<QChar, QString> menus;
        for (const QAction* menu : frame->menuBar()->actions()) {
            if (const auto letter = accelerator(menu->text())) {
                menus.emplace(*letter, menu->text());
            }
        }
        for (const auto& [control, caption] : marked_captions(window)) {
            const auto letter = accelerator(caption);
            // English "S&top" beside "&Tools" is the note check's long-standing wording.
            const bool kept = english && caption == GetString(Text::NoteCheckStop);
            if (letter && menus.contains(*letter) && !kept) {
                ADD_FAILURE() << state.toStdString() << ": " << control.toStdString() << " \""
                              << caption.toStdString() << "\" against \""
                              << menus.at(*letter).toStdString() << '"';
            }
        }
    });
}

// Alt with a letter that two controls share moves between them and presses neither.
TEST_P(Accelerators, NoTwoControlsOfAWindowShareALetter) {
    const bool english = std::string_view(std::get<0>(GetParam())) == "en";
    // English "&Reject" beside "&Run" is the ccTalk window's long-standing wording.
    const auto kept = [&](const QString& one, const QString& other) {
        // The exception covers only the two different captions together. Two controls that both
        // read "&Reject" are still reported, because they fail the test for being different.
        const QStringList pair{GetString(Text::Reject), GetString(Text::CctalkRun)};
        return english && one != other && pair.contains(one) && pair.contains(other);
    };
    visit(std::get<1>(GetParam()), [&](QWidget* window, const QString& state) {
        if (window == main_window()) {
            return;
        }
        // The map starts empty in every state, so letters are compared only among controls shown
        // together.
        std::map<QChar, Marked> taken;
        for (const auto& each : marked_captions(window)) {
            const auto letter = accelerator(each.caption);
            if (!letter) {
                continue;
            }
            // emplace() does not overwrite, so the first control keeps the letter and each later
            // one is compared with it. "&Run" followed by "&Reject" finds "R" taken, and the
            // English exception then decides whether that is a failure.
            if (const auto [at, fresh] = taken.emplace(*letter, each);
                !fresh && !kept(each.caption, at->second.caption)) {
                ADD_FAILURE() << state.toStdString() << ": " << each.control.toStdString() << " \""
                              << each.caption.toStdString() << "\" against "
                              << at->second.control.toStdString() << " \""
                              << at->second.caption.toStdString() << '"';
            }
        }
    });
}

}  // namespace
}  // namespace tessmark::test
