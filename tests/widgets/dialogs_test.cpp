#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "services/texts.h"
#include "support/sandbox.h"
#include "support/user.h"
#include "widgets/traffic_lamps.h"
#include "widgets/widget_prompts.h"

namespace tessmark::test {
namespace {

class Dialogs : public testing::Test {
protected:
    static when in_dialog(const std::function<void(QWidget*)>& action) {
        return {[] { return QApplication::activeModalWidget() != nullptr; },
                [action] { action(QApplication::activeModalWidget()); }};
    }

    Sandbox sandbox;
    LanguageObject english{sandbox.places().program, "en"};
    WidgetPrompts prompts;
};

TEST_F(Dialogs, AQuestionIsPlainTextAndReturnsItsButton) {
    const when asked = in_dialog([](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->button(QMessageBox::Retry)->click();
    });
    EXPECT_EQ(prompts.ask({"<b>x", Icon::Critical, Buttons::RetryCancel}), Answer::Retry);
}

TEST_F(Dialogs, TheFolderPickerStartsBesideTheFile) {
    const when shown = in_dialog([](QWidget* dialog) {
        screenshot(dialog, "folder-picker");
        click(dialog, "bttnOK");
    });
    EXPECT_EQ(prompts.choose_folder(sandbox.file("ccTalk.log")), sandbox.places().documents);
}

TEST_F(Dialogs, TheFileChoiceGivesTheIndexOrNothing) {
    for (const auto& [button, expected] :
         {std::pair{"bttnOK", std::optional(1)}, {"bttnCancel", std::nullopt}}) {
        const when shown = in_dialog([name = button](QWidget* dialog) {
            click(dialog, "Option1(1)");
            screenshot(dialog, "file-choice");
            click(dialog, name);
        });
        EXPECT_EQ(prompts.choose_candidate({"ZR60 GXP", "ZR60 CCT"}), expected);
    }
}

TEST(TrafficLamps, FlashAndGoDark) {
    uc1 lamps;
    const auto* rx = find<Lamp>(&lamps, "Shape1(1)");
    const QColor dark = rx->colour();
    lamps.Led(uc1::kRx);
    EXPECT_NE(rx->colour(), dark);
    EXPECT_EQ(find<Lamp>(&lamps, "Shape1(0)")->colour(), dark);
    EXPECT_TRUE(eventually([&] { return rx->colour() == dark; }));
}

}  // namespace
}  // namespace tessmark::test
