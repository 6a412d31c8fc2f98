/*
 * Shows the program's name, its version and those of the libraries it works with. The constructor
 * lays out the fixed facts and leaves two labels empty, and Form_Load fills them, since asking for
 * the versions can fail. The OK button calls unload, and Form_Unload enables all options of the
 * workspace again.
 */
#include "shell/about_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>

#include "gxphost/kb7_info.h"
#include "platform/shared_library.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {

frmAbout::frmAbout(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmAbout"),
      session_(session),
      dllVersion(plain_label("dllVersion")),
      Label2(plain_label("Label2")) {
    setWindowTitle(kProductName);
    set_fixed_border();

    QLabel* picture = plain_label("picture");
    // The size is in logical units, and the ratio lets the icon supply more pixels for them: at a
    // ratio of 2, up to 144 by 144, still shown as 72 by 72.
    picture->setPixmap(QApplication::windowIcon().pixmap({72, 72}, devicePixelRatio()));
    QLabel* company = plain_label("lblCompany", kCompanyName);
    set_bold(company);
    QLabel* product = plain_label("lblProduct", kProductName);
    product->setFont(enlarged_font(product, 2.2));
    auto* bttnOK = named<QPushButton>("bttnOK", GetString(Text::OptionsOk));

    // Has no parent until the outer layout adopts it below.
    auto* facts = new QVBoxLayout;
    facts->addWidget(company);
    facts->addWidget(product);
    facts->addWidget(plain_label("lblVersion", GetString(Text::ProgramVersion) + ' ' +
                                                   product_version() + ' ' + kProductComments));
    facts->addWidget(dllVersion);
    facts->addWidget(Label2);
    facts->addSpacing(fontMetrics().height());
    facts->addWidget(plain_label("lblCopy", GetString(Text::AllRightsReserved).arg(kCompanyName)));
    facts->addLayout(button_row({bttnOK}));
    auto* layout = new QHBoxLayout(this);
    // The spacings follow the font's height, so the window grows with its text: a height of 18
    // gives 18 beside the picture and 6 between the rows.
    layout->setSpacing(fontMetrics().height());
    facts->setSpacing(fontMetrics().height() / 3);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(facts);

    set_default_buttons(bttnOK, bttnOK);
    on_click(bttnOK, [this] { unload(); });
}

void frmAbout::Form_Load() {
    try {
        const int link_version = GXP_DOWNLOAD::get_link_version(session_);
        // The link reports one number with the minor version in its last two decimal digits, so
        // 312 is shown as 3.12.
        dllVersion->setText(GetString(Text::CorvalinkVersion) +
                            QString(" %1.%2").arg(link_version / 100).arg(link_version % 100));
        // The function is looked up by name, so the signature written here must match the one that
        // the library exports.
        const BoundFunction<std::int16_t()> GetVersion_PRVSerial("prv_serial",
                                                                 "GetVersion_PRVSerial");
        Label2->setText("KB7: " + mKB7Info::get_kb7_driver_version() +
                        GetString(Text::SerialLibraryVersion) + ' ' +
                        QString::number(GetVersion_PRVSerial()));
    } catch (const RuntimeError&) {
        dllVersion->setText(GetString(Text::CorvalinkVersionUnavailable));
    }
}

void frmAbout::Form_Unload() {
    workspace().enable_all_options();
}

}  // namespace tessmark
