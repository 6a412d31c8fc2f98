#pragma once

#include <array>
#include <cstdint>

#include <QString>

namespace tessmark::diagnostics {

struct SensorTestResult {
    QString SensorName;
    std::uint8_t ReadPWM = 0;
    std::uint8_t ReadADC = 0;
    std::uint8_t InitPWM = 0;
    std::uint8_t ADC = 0;
    int PWMShift = 0;
    bool Passed = false;
    /// A lens or position sensor needs this too.
    bool InTolerance = false;
    bool NotTested = true;
    int PWMOffset = 0;
    std::uint8_t Gain1 = 0;
    std::uint8_t Gain2 = 0;
};

struct MotorTestResult {
    QString Caption;
    int SlotCount = 0;
    bool Passed = false;
    bool NotTested = true;
};

enum Motor { kForwardDrive, kReverseDrive, kForwardStacker, kReverseStacker, kMotors };

/// All that one run has found. Every run begins with a new one, in which nothing is tested.
struct RunResults {
    RunResults();

    /// By SensorIndex.
    std::array<SensorTestResult, 26> SensorResults;
    std::array<MotorTestResult, kMotors> MotorResults;

    // Whether each test was started.
    bool PositionTestRun = false;
    bool LensTestRun = false;
    bool StackerTestRun = false;
    /// The note path is clear, so the validator can feed the test paper itself.
    bool PositionTestPassed = false;
    bool ManualPaper = false;
    bool LensTestTimedOut = false;
};

}  // namespace tessmark::diagnostics
