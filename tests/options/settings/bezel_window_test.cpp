#include <QApplication>
#include <QColorDialog>
#include <QScrollBar>
#include <QTest>

#include "editor_hands.h"
#include "simulator/abilities/bezel.h"
#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

using testing::ElementsAre;

class BezelWindow : public ProgramTest {
protected:
    void open() {
        trigger("mnuZR800Bezel");
        bezel = window("frmBezel");
        ASSERT_TRUE(eventually([&] { return find(bezel, "picColour")->isVisible(); }));
    }

    bool comes_to_show(const Bytes& levels) {
        return eventually([&] {
            return device().with<sim::Bezel>([](auto& light) { return light.shown(); }) == levels;
        });
    }

    void use_colour_dialog(const std::function<void(QColorDialog*)>& answer) const {
        const auto dialog = [] {
            return qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        };
        const when shown([&] { return dialog() != nullptr; }, [&] { answer(dialog()); });
        QTest::mouseDClick(find(bezel, "picColour"), Qt::LeftButton);
    }

    QStringList numbers() const {
        return {text_of(bezel, "lblCol0"), text_of(bezel, "lblCol1"), text_of(bezel, "lblCol2")};
    }

    QWidget* bezel = nullptr;
};

TEST_F(BezelWindow, PreviewsCancelsStoresAndReadsBack) {
    start_with({.model = sim::Model::ZR800});
    open();
    EXPECT_THAT(numbers(), ElementsAre("18", "52", "86"));
    EXPECT_TRUE(is_enabled("mnuModifyZTDataset"));
    find<QScrollBar>(bezel, "sb10")->setValue(200);
    EXPECT_TRUE(comes_to_show({200, 52, 86}));
    screenshot(bezel, "bezel");
    click(bezel, "bttnCancel");
    ASSERT_TRUE(closes("frmBezel") && becomes_idle());
    EXPECT_EQ(device().command("bezel"), "shown 200 52 86, stored 18 52 86, steady");
    EXPECT_FALSE(device().host_has_port_open());

    open();
    use_colour_dialog([](QColorDialog* dialog) { dialog->reject(); });
    EXPECT_THAT(numbers(), ElementsAre("18", "52", "86"));
    use_colour_dialog([](QColorDialog* dialog) {
        dialog->setCurrentColor({1, 2, 3});
        dialog->accept();
    });
    click(bezel, "opFlash1");
    click(bezel, "bttnApply");
    ASSERT_TRUE(closes("frmBezel") && becomes_idle());
    EXPECT_EQ(device().command("bezel"), "shown 1 2 3, stored 1 2 3, flashing");

    open();
    EXPECT_THAT(numbers(), ElementsAre("1", "2", "3"));
    EXPECT_TRUE(is_checked(bezel, "opFlash1"));
    EXPECT_THAT(prompts.said(), ElementsAre());
}

TEST_F(BezelWindow, ApplyWaitsForAPreviewAndStaysOpenWhenItFails) {
    start_with({.model = sim::Model::ZR800});
    open();
    device().add_fault(
        {.kind = sim::FaultKind::Refusal, .command = {0x30, 0x05, 0x13, 0x44, 0x32}, .times = 1});
    find<QScrollBar>(bezel, "sb12")->setValue(9);
    click(bezel, "bttnApply");
    ASSERT_TRUE(says(Text::CommunicationErrorWithValidator));

    // A preview that has to be sent again keeps the line busy for a second.
    device().add_fault(
        {.kind = sim::FaultKind::Silence, .command = {0x30, 0x05, 0x13, 0x44, 0x11}, .times = 1});
    const when previewing(
        [&] {
            return device().with([](sim::Device& unit) { return unit.faults().struck(); }) == 2;
        },
        [&] { click(bezel, "bttnApply"); });
    ASSERT_TRUE(closes("frmBezel"));
    EXPECT_EQ(device().command("bezel"), "shown 18 52 9, stored 18 52 9, steady");
    EXPECT_EQ(prompts.said().size(), 1);
}

TEST_F(BezelWindow, AnotherModelIsTurnedAway) {
    start_with({.model = sim::Model::ZT30});
    trigger("mnuZR800Bezel");
    ASSERT_TRUE(says(Text::WrongTypeOrFirmware));
    ASSERT_TRUE(closes("frmBezel") && becomes_idle());
    EXPECT_EQ(device().count({0x30, 0x05, 0x13}), 0);
    EXPECT_FALSE(device().host_has_port_open());
}

}  // namespace
}  // namespace tessmark::test
