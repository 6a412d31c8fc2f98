#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QString>

#include "base/bytes.h"
#include "formats/datasets/field_table.h"

namespace tessmark {

struct EncryptionService;

struct DatasetKeys {
    std::int16_t RamEncryptionKey = 0;
    std::int16_t EncryptionKey = 0;
    std::int16_t InsertionKey = 0;
    std::int16_t BackDoorKey = 0;
};

/// One currency dataset, whatever its family. On its own it is the dataset of a file that no
/// family fits: it opens nothing and has no fields.
///
/// Channels count from 1 to 16, faces from 1 and currencies from 0 to 2; texts are Latin-1. A
/// field that the family lacks, or an index that the field lacks, reads as 0 or empty and ignores
/// writes. A value too large for its field throws Overflow, a field beyond the image OutOfRange.
class DownloadDS {
public:
    static constexpr int kInhibited = 255;              ///< The security of a face that is refused.
    static constexpr int kDefaultStackerRetryTime = 5;  ///< Stored as 0.

    DownloadDS() = default;
    DownloadDS(const DownloadDS&) = delete;
    DownloadDS& operator=(const DownloadDS&) = delete;
    virtual ~DownloadDS() = default;

    // Files and checksums.
    bool OpenFile(const QString& filename);
    virtual bool OpenArray(ByteView /*dataset_array*/) { return false; }
    /// Brings the stored checks up to date and replaces the file atomically.
    virtual bool WriteFile(const QString& /*filename*/) { return false; }
    const QString& filename() const { return filename_; }
    virtual std::string FileExtension() const { return {}; }
    /// Safe to use as a file name, whatever the image holds.
    virtual QString DefaultFileName() const { return {}; }
    virtual bool ValidChecksum() const { return false; }
    virtual void ResetChecksum() {}
    virtual void ReplaceRamFile(const QString& /*RamFileName*/) {}
    virtual bool Encrypted() const { return false; }
    virtual bool EncryptDataset(const DatasetKeys& /*keys*/, const EncryptionService& /*service*/) {
        return false;
    }

    // What the dataset is, and for which validator.
    virtual std::string validator() const { return {}; }
    virtual void set_validator(std::string_view /*model*/) {}
    virtual std::string DatasetType() const { return {}; }
    virtual std::string BDType() const { return {}; }
    int ValidatorType() const { return number(Field::ValidatorType); }
    void set_ValidatorType(int value) { set_number(Field::ValidatorType, value); }
    int DatasetHeaderType() const { return number(Field::DatasetHeaderType); }
    void set_DatasetHeaderType(int value) { set_number(Field::DatasetHeaderType, value); }
    virtual std::string DatasetCode() const { return text(Field::DatasetCode); }
    virtual void set_DatasetCode(std::string_view code) { set_text(Field::DatasetCode, code); }
    std::string CountryCode() const { return text(Field::CountryCode); }
    void set_CountryCode(std::string_view code) { set_text(Field::CountryCode, code); }
    /// The last two characters of the dataset code.
    std::string DatasetIssue() const;
    void set_DatasetIssue(std::string_view issue);
    int UserChanged() const { return number(Field::UserChanged); }
    void set_UserChanged(int value) { set_number(Field::UserChanged, value); }

    // Channels.
    int HighestChannel() const { return number(Field::HighestChannel); }
    void set_HighestChannel(int value) { set_number(Field::HighestChannel, value); }
    int ValueMultiplier() const { return number(Field::ValueMultiplier); }
    void set_ValueMultiplier(int value) { set_number(Field::ValueMultiplier, value); }
    int ValuePerChannel(int channel) const { return number(Field::ValuePerChannel, channel); }
    virtual void set_ValuePerChannel(int channel, int value) {
        set_number(Field::ValuePerChannel, value, channel);
    }
    int ChannelSecurity(int channel) const { return number(Field::ChannelSecurity, channel); }
    void set_ChannelSecurity(int channel, int value) {
        set_number(Field::ChannelSecurity, value, channel);
    }
    /// Moves a channel's value, interface data and faces. Throws OutOfRange, with nothing changed,
    /// when the destination is not a channel.
    virtual void MoveChannel(int /*source_channel*/, int /*dest_channel*/) {}
    /// Sets the security of the channel's faces to kInhibited or to 0.
    virtual void InhibitChannel(int /*channel*/, bool /*EnableInhibit*/) {}

    // Faces.
    int NumberOfFaces() const { return number(Field::NumberOfFaces); }
    void set_NumberOfFaces(int value) { set_number(Field::NumberOfFaces, value); }
    virtual std::string FaceName(int face) const { return text(Field::FaceName, face); }
    virtual void set_FaceName(int face, std::string_view name) {
        set_text(Field::FaceName, name, face);
    }
    /// "&h" and eight hexadecimal digits.
    virtual std::string FacePosition(int /*face*/) const { return {}; }
    virtual void set_FacePosition(int /*face*/, std::string_view /*position*/) {}
    int FaceChannel(int face) const { return number(Field::FaceChannel, face); }
    void set_FaceChannel(int face, int value) { set_number(Field::FaceChannel, value, face); }
    int FacePulses(int face) const { return number(Field::FacePulses, face); }
    void set_FacePulses(int face, int value) { set_number(Field::FacePulses, value, face); }
    int FaceSecurity(int face) const { return face < 1 ? 0 : number(Field::FaceSecurity, face); }
    void set_FaceSecurity(int face, int security);
    virtual void SaveFace(int /*FaceNumber*/, const QString& /*FaceFile*/) const {}
    virtual void AddFace(const QString& /*filename*/, std::string_view /*name*/, int /*channel*/,
                         int /*pulses*/) {}

    // Note recognition and transport.
    int LongestNote() const { return number(Field::LongestNote); }
    void set_LongestNote(int value) { set_number(Field::LongestNote, value); }
    int ShortestNote() const { return number(Field::ShortestNote); }
    void set_ShortestNote(int value) { set_number(Field::ShortestNote, value); }
    int WindowSlots() const { return number(Field::WindowSlots); }
    void set_WindowSlots(int value) { set_number(Field::WindowSlots, value); }
    int SlotWidth() const { return number(Field::SlotWidth); }
    void set_SlotWidth(int value) { set_number(Field::SlotWidth, value); }
    int StraightNoteThreshold() const { return number(Field::StraightNoteThreshold); }
    void set_StraightNoteThreshold(int value) { set_number(Field::StraightNoteThreshold, value); }
    int RatioMultiplier() const { return number(Field::RatioMultiplier); }
    void set_RatioMultiplier(int value) { set_number(Field::RatioMultiplier, value); }
    int FrontCalLevel() const { return number(Field::FrontCalLevel); }
    void set_FrontCalLevel(int value) { set_number(Field::FrontCalLevel, value); }
    int ZR4CheckSlot() const { return number(Field::ZR4CheckSlot); }
    void set_ZR4CheckSlot(int value) { set_number(Field::ZR4CheckSlot, value); }
    int GainDivide() const { return number(Field::GainDivide); }
    void set_GainDivide(int value) { set_number(Field::GainDivide, value); }
    int StackerRetryTime() const { return number(Field::StackerRetryTime); }
    void set_StackerRetryTime(int time);
    void set_TwistedNoteSlots(int slots) { set_number(Field::TwistedNoteSlots, slots); }
    virtual void set_DSPTable(int pos, int value) { set_number(Field::DSPTable, value, pos); }
    bool WindowedNotes() const { return flag(Field::WindowedNotes); }
    void set_WindowedNotes(bool on) { set_flag(Field::WindowedNotes, on); }
    bool LensTape() const { return flag(Field::LensTape); }
    void set_LensTape(bool on) { set_flag(Field::LensTape, on); }
    bool BeltHold() const { return flag(Field::BeltHold); }
    void set_BeltHold(bool on) { set_flag(Field::BeltHold, on); }
    bool FlapStrim() const { return flag(Field::FlapStrim); }
    void set_FlapStrim(bool on) { set_flag(Field::FlapStrim, on); }
    bool SelfCal() const { return flag(Field::SelfCal); }
    void set_SelfCal(bool on) { set_flag(Field::SelfCal, on); }
    bool TwistedNotes() const { return flag(Field::TwistedNotes); }
    void set_TwistedNotes(bool on) { set_flag(Field::TwistedNotes, on); }
    bool UseRearFlapForPosition() const { return flag(Field::UseRearFlapForPosition); }
    void set_UseRearFlapForPosition(bool on) { set_flag(Field::UseRearFlapForPosition, on); }

    // The pulse interface.
    int PulseLowTime() const { return number(Field::PulseLowTime); }
    void set_PulseLowTime(int value) { set_number(Field::PulseLowTime, value); }
    int PulseHighTime() const { return number(Field::PulseHighTime); }
    void set_PulseHighTime(int value) { set_number(Field::PulseHighTime, value); }
    int PulseMultiplier() const { return number(Field::PulseMultiplier); }
    void set_PulseMultiplier(int multiplier);

    // MDB.
    int MDBValueMultiplier() const { return number(Field::MDBValueMultiplier); }
    void set_MDBValueMultiplier(int value) { set_number(Field::MDBValueMultiplier, value); }
    int MDBDecimalPlaces() const { return number(Field::MDBDecimalPlaces); }
    void set_MDBDecimalPlaces(int value) { set_number(Field::MDBDecimalPlaces, value); }
    /// Four hexadecimal digits.
    virtual std::string MDBCountryCode() const { return {}; }
    virtual void set_MDBCountryCode(std::string_view /*digits*/) {}

    // ccTalk.
    bool CCTExtendedMode() const { return flag(Field::CCTExtendedMode); }
    void set_CCTExtendedMode(bool on) { set_flag(Field::CCTExtendedMode, on); }
    std::string CCTCurrency(int currency) const { return text(Field::CCTCurrency, currency); }
    virtual void set_CCTCurrency(int currency, std::string_view code) {
        set_text(Field::CCTCurrency, code, currency);
    }
    int CCTMultiplier(int currency) const { return number(Field::CCTMultiplier, currency); }
    void set_CCTMultiplier(int currency, int value) {
        set_number(Field::CCTMultiplier, value, currency);
    }
    int CCTDecimalPos(int currency) const { return number(Field::CCTDecimalPos, currency); }
    void set_CCTDecimalPos(int currency, int value) {
        set_number(Field::CCTDecimalPos, value, currency);
    }
    std::string CCTChannelValue(int channel) const { return text(Field::CCTChannelValue, channel); }
    void set_CCTChannelValue(int channel, std::string_view value) {
        set_text(Field::CCTChannelValue, value, channel);
    }

    // CCNET.
    virtual std::string CCNETCurrency(int currency) const {
        return text(Field::CCNETCurrency, currency);
    }
    int CCNETCashboxRemoveTimeout() const { return number(Field::CCNETCashboxRemoveTimeout); }
    void set_CCNETCashboxRemoveTimeout(int value) {
        set_number(Field::CCNETCashboxRemoveTimeout, value);
    }
    virtual std::string CCNETPartName() const { return text(Field::CCNETPartName); }
    void set_CCNETPartName(std::string_view name) { set_text(Field::CCNETPartName, name); }
    virtual void SetCCNetInfo(int /*ChannelOffset*/, int /*ChannelValue*/,
                              int /*ChannelMultiplier*/, int /*DecimalPos*/, int CurrencyOffset,
                              std::string_view CurrencyType) {
        set_text(Field::CCNETCurrency, CurrencyType, CurrencyOffset);
    }

    // ID-003.
    std::string ID003Country() const { return text(Field::ID003Country); }
    void set_ID003Country(std::string_view code) { set_text(Field::ID003Country, code); }
    /// A byte as decimal text.
    virtual std::string ID003Number(int /*channel*/) const { return {}; }
    virtual void set_ID003Number(int /*channel*/, std::string_view /*decimal*/) {}

protected:
    /// The work of OpenFile, once the name is remembered.
    virtual bool load(const QString& /*filename*/) { return false; }

    virtual std::int64_t wide_number(Field /*field*/, int /*index*/) const { return 0; }
    virtual void store_number(Field /*field*/, int /*index*/, std::int64_t /*value*/) {}
    virtual std::string stored_text(Field /*field*/, int /*index*/) const { return {}; }
    virtual void store_text(Field /*field*/, int /*index*/, std::string_view /*value*/) {}

    int number(Field field, int index = 0) const;
    void set_number(Field field, std::int64_t value, int index = 0) {
        store_number(field, index, value);
    }
    bool flag(Field field) const { return number(field) != 0; }
    void set_flag(Field field, bool on) { set_number(field, on ? 1 : 0); }
    std::string text(Field field, int index = 0) const { return stored_text(field, index); }
    void set_text(Field field, std::string_view value, int index = 0) {
        store_text(field, index, value);
    }

private:
    QString filename_;
};

}  // namespace tessmark
