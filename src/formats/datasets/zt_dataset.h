#pragma once

#include <optional>

#include "formats/datasets/tabled_dataset.h"

namespace tessmark {

struct FaceProfile;

/// The dataset of a ZT30, ZT60, ZT120 or ZR800, alone ("czt") or behind its firmware ("zt1"). It
/// is held as its sections, which WriteFile lays out afresh. A face number outside the QT table
/// throws OutOfRange.
class ZTDataset final : public TabledDataset {
public:
    static constexpr int kBezelWidthNotSet = 255;

    explicit ZTDataset(FormatContext context);

    /// False when a section lies beyond the input. No checksum is tested.
    bool OpenArray(ByteView dataset_array) override;
    /// False after the face table has overflowed. Throws, before the file is touched, when there
    /// is no SPF data or the tables do not fit the firmware's settings block.
    bool WriteFile(const QString& filename) override;
    std::string FileExtension() const override { return firmware_ ? "zt1" : "czt"; }
    QString DefaultFileName() const override;
    bool ValidChecksum() const override { return true; }
    void ResetChecksum() override;
    /// ZT datasets are never encrypted, so there is nothing that could fail.
    bool EncryptDataset(const DatasetKeys& /*keys*/,
                        const EncryptionService& /*service*/) override {
        return true;
    }

    std::string validator() const override;
    void set_validator(std::string_view model) override;
    std::string DatasetType() const override { return "SPF"; }
    std::string BDType() const override { return "ZT"; }
    std::string DatasetCode() const override { return name_entry(0); }
    void set_DatasetCode(std::string_view code) override;

    // Channels and interfaces.
    /// Also gives a channel without a security level the standard one.
    void set_ValuePerChannel(int channel, int value) override;
    void set_CCTCurrency(int currency, std::string_view code) override;
    int CCTCountries() const { return number(Field::CCTCountries); }
    void set_CCTCountries(int value) { set_number(Field::CCTCountries, value); }
    std::string CCNETCurrency(int currency) const override;
    /// Stores the note's worth as one digit and a power of ten. Throws Overflow for a negative
    /// number.
    void SetCCNetInfo(int ChannelOffset, int ChannelValue, int ChannelMultiplier, int DecimalPos,
                      int CurrencyOffset, std::string_view CurrencyType) override;

    // Faces.
    std::string FaceName(int face) const override;
    void set_FaceName(int face, std::string_view name) override;
    int FaceTolerance(int face) const;
    void set_FaceTolerance(int face, int tolerance);
    int QTTableRecord() const { return number(Field::QTTableRecord); }
    void AddFace(const QString& filename, std::string_view name, int channel, int pulses) override;
    /// All records have one size: throws InvalidCall for a profile unlike those already there.
    void add_face(const FaceProfile& profile, std::string_view name, int channel, int pulses);

    // The configuration table and its graphs.
    void set_ConfigTableHeader(int type) { set_number(Field::ConfigTableHeader, type); }
    int ConfigTableSize() const;
    /// A larger size grows the table, keeping the CCNET entries at its end.
    void set_ConfigTableSize(int size);
    void set_SPFArraySize(int size);
    void SetGraphConfig(int b1, int b2, int b3, int b4);
    int NumGraphs() const { return number(Field::NumGraphs); }
    void set_NumGraphs(int graphs);
    void set_MaxDataPoint(int max) { set_number(Field::MaxDataPoint, max); }
    int LengthNormalisationValue() const { return number(Field::LengthNormalisationValue); }
    void set_LengthNormalisationValue(int points);
    /// `Graph` counts from 0.
    void AddMathsToGraph(int Graph, int Func, int param1, int param2);
    /// Grows the table when the position would otherwise fall on the CCNET entries or beyond.
    void set_DSPTable(int pos, int value) override;

    // The firmware part.
    std::string firmware_version() const;
    /// False, with the firmware held so far kept, when the file is not a download file or the
    /// bezel width is not set.
    bool AttachFirmwareFile(const QString& ff);
    /// Throws InvalidCall when no firmware is attached.
    void ExtractFirmwareFile(const QString& ff) const;
    void RemoveFirmwareFile() { firmware_.reset(); }
    int ZTBezelWidth() const { return number(Field::ZTBezelWidth); }
    void set_ZTBezelWidth(int value) { set_number(Field::ZTBezelWidth, value); }
    int ZTBezelWidthSubType() const { return number(Field::ZTBezelWidthSubType); }
    void set_ZTBezelWidthSubType(int value) { set_number(Field::ZTBezelWidthSubType, value); }

private:
    bool load(const QString& filename) override;
    std::optional<ByteView> area(Area which, int face) const override;
    void move_interface_data(int source, int dest) override;
    void report_invalid_id003_channel() const override;

    void read_sections(ByteView dataset_part);
    Bytes build_dataset_part();
    void refresh_firmware(ByteView dataset_part);
    void fill_settings_block(std::int64_t block);
    void refresh_pulse_record(std::int64_t block);

    ByteView config_table() const { return ByteView(config_).slice(0, ConfigTableSize()); }
    int profile_size() const { return NumGraphs() * LengthNormalisationValue(); }
    int record_size() const;
    std::int64_t record_start(int face) const;
    void seal_record(std::int64_t start, int size);
    /// Entry 0 is the dataset code, the others are the faces' names.
    std::string name_entry(int index) const;
    std::int64_t ccnet_entry_start(int channel) const;
    std::string ccnet_entry(int channel) const;
    void set_ccnet_entry(int channel, std::string_view entry);

    Bytes config_;
    Bytes names_;
    Bytes qt_table_;
    Bytes spf_data_;
    std::optional<Bytes> firmware_;
    bool face_table_overflowed_ = false;
};

}  // namespace tessmark
