#pragma once

#include <array>

#include "diagnostics/manual/sensor.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QWidget;

namespace tessmark::diagnostics {

class SensorLevel;
class SensorPlot;
class VerdictPictures;

/// The controls of frmSensors.
struct SensorsForm {
    explicit SensorsForm(QWidget* window);

    std::array<SensorPlot*, kLensSensors> Picture2{};
    QTreeWidget* lv2;
    VerdictPictures* pictures;
    QWidget* frameFail;
    QPushButton* bttnTest;
    QPushButton* bttnExit;

    // The live view of one sensor. Its frame is hidden, and no command shows it.
    QTreeWidget* lv1;
    SensorLevel* Picture1;
    QLineEdit* txtPWM;
    QScrollBar* UpDown1;
    QCheckBox* chkRamp;
    QPushButton* bttnHalt;

private:
    QWidget* make_plots();
    QWidget* make_results();
    QWidget* make_live_view();
};

}  // namespace tessmark::diagnostics
