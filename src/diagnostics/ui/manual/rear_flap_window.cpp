/*
 * Shows flap readings live from a click on btnRun until the watch ends. RunFlapTest gives
 * watch_rear_flap one callback that draws a reading and another that reports whether to stop,
 * which is true once Command1 is clicked or the window is closing.
 */
#include "diagnostics/ui/manual/rear_flap_window.h"

#include <QBoxLayout>
#include <QPushButton>

#include "diagnostics/manual/live_readings.h"
#include "diagnostics/ui/manual/reading_views.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {

frmRearFlap::frmRearFlap(const TestContext& context)
    : TestWindow(context, "frmRearFlap", GetString(Text::RearFlapTestTitle)),
      Picture1(named<FlapLevel>("Picture1")),
      btnRun(named<QPushButton>("btnRun", GetString(Text::FlapTestRun))) {
    auto* Command1 = named<QPushButton>("Command1", GetString(Text::FlapTestStop));
    auto* bttnclose = named<QPushButton>("bttnclose", GetString(Text::Close));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plain_label("Label1", GetString(Text::FlapTestOnly)));
    layout->addWidget(Picture1);
    layout->addLayout(button_row({btnRun, Command1, bttnclose}));

    set_default_buttons(btnRun, bttnclose);
    on_device_click(btnRun, [this] { RunFlapTest(); });
    on_click(Command1, [this] { StopRequested = true; });
    on_click(bttnclose, [this] { unload(); });
}

void frmRearFlap::RunFlapTest() {
    // Blocks a second run while Command1 stays enabled to end this one.
    const DisabledControls disabled({btnRun});
    StopRequested = false;
    // Empties the picture, so no reading from an earlier run remains.
    Picture1->show_reading({});
    const auto DrawFlapLevel = [this](std::uint8_t reading) { Picture1->show_reading(reading); };
    // A false result clears the picture; otherwise the last reading stays on view.
    if (!watch_rear_flap(session(), DrawFlapLevel, [this] { return StopRequested || closing(); })) {
        Picture1->show_reading({});
    }
}

}  // namespace tessmark::diagnostics
