#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QString>

#include "base/runtime_error.h"

namespace tessmark {

/// Elements 0 to `kLast`. Any other index throws OutOfRange.
template <class T, int kLast>
class CheckedArray {
public:
    T& operator[](int index) { return elements_[checked(index)]; }
    const T& operator[](int index) const { return elements_[checked(index)]; }

private:
    static int checked(int index) {
        if (index < 0 || index > kLast) {
            throw RuntimeError(ErrorNumber::OutOfRange);
        }
        return index;
    }

    std::array<T, kLast + 1> elements_{};
};

/// One currency dataset as the currency windows show and edit it. Faces count from 0.
struct Dataset {
    static constexpr int kLastFace = 225;

    std::uint8_t DatasetType = 0;
    /// The image's ccTalk mode; decides whether CCTString is filled.
    std::uint8_t ExtendedCCT = 0;
    std::uint8_t NoGXPEscrow = 0;
    std::uint8_t HighPulseWidth = 0;
    std::uint8_t LowPulseWidth = 0;
    std::uint8_t HighestChannelUsed = 0;
    CheckedArray<std::uint8_t, 16> ValuePerChannel;  ///< Channels count from 1.
    CheckedArray<bool, 255> ChannelUsed;             ///< Whether any face is on the channel.
    std::uint8_t LongestNote = 0;
    std::uint8_t ShortestNote = 0;
    std::uint8_t LowSecurity = 0;
    std::uint8_t StdSecurity = 0;
    std::uint8_t HighSecurity = 0;
    std::uint8_t InhibitSecurity = 0;
    std::uint8_t WeightingLimit = 0;
    std::uint8_t MaxTubeWidth = 0;
    std::uint8_t topMargin = 0;
    std::uint8_t BotMargin = 0;
    std::int16_t CoastTol = 0;
    std::uint8_t AverageTol = 0;
    QString FilePath;
    std::uint8_t LengthTol = 0;
    std::uint8_t EditGraphNum = 0;
    CheckedArray<std::uint8_t, 1000> GraphData;
    std::string GraphToEdit;
    std::string FaceToEdit;
    std::uint8_t FaceNumber = 0;
    std::uint8_t DefaultPulse = 0;
    std::uint8_t DefaultSecurity = 0;
    std::uint8_t DefaultChannel = 0;
    CheckedArray<std::int16_t, kLastFace> pulses;
    CheckedArray<std::uint8_t, kLastFace> Security;  ///< 255 for an inhibited face.
    CheckedArray<std::uint8_t, kLastFace> channel;
    CheckedArray<std::string, kLastFace> face;
    CheckedArray<std::string, kLastFace> CCTString;  ///< Indexed by channel - 1.
    std::string ModNum;
    std::string Country;
    std::string Code;
    std::int16_t NumberOfFaces = 0;
    std::string valtype;  ///< "ZR3" for a "cr3" image, "ZR5" for a "cr5" image.
};

/// One section of a merged currency file. Faces count from 0.
struct Summary {
    static constexpr int kLastFace = 63;

    std::int32_t FileStart = 0;  ///< Where the section begins in the merged file.
    std::int16_t TypeNum = 0;    ///< The dataset type code of its header.
    QString FilePath;
    QString filename;
    CheckedArray<std::int16_t, kLastFace> Security;
    CheckedArray<std::int16_t, kLastFace> pulses;
    CheckedArray<std::int16_t, kLastFace> channel;
    CheckedArray<std::string, kLastFace> FaceName;
    std::int16_t NumberOfFaces = 0;
    std::string DateOfCreation;
    std::string DataSetNumber;
    std::string FileType;  ///< Names the model and the kind of sensor.
    std::int32_t FileSize = 0;
    std::int16_t blocks = 0;  ///< Of 128 bytes each.
};

}  // namespace tessmark
