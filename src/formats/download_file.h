#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "formats/datasets/download_ds.h"
#include "formats/firmware_file.h"
#include "formats/format_context.h"

namespace tessmark {

enum class DownloadKind { Dataset = 0, Firmware = 1, DatasetAndFirmware = 2 };

/// Shows how far a checksum has got. On its own it shows nothing.
class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;

    virtual void set_maximum(std::int64_t /*maximum*/) {}
    virtual void set_value(std::int64_t /*value*/) {}
    virtual void set_visible(bool /*visible*/) {}
};

/// One download file: what kind it is, what it fits, and the exact bytes to send.
class PRVDownloadFile {
public:
    explicit PRVDownloadFile(FormatContext context) : context_(std::move(context)) {}

    /// Throws RuntimeError when the file cannot be read.
    bool OpenFile(const QString& filename);
    /// Takes the file that `bfile` begins with. False when it is unknown, shorter than its header
    /// says, or refused by its dataset; throws RuntimeError when a field lies beyond its end.
    bool OpenArray(ByteView bfile);

    const QString& FilePath() const { return path_; }
    DownloadKind FileType() const { return kind_; }
    std::int64_t FileSize() const { return size_; }
    /// The bytes as they were opened, without edits made through Dataset. Empty after a refusal.
    const Bytes& FileToDownload() const { return bytes_; }
    /// Null when the file has none.
    DownloadDS* Dataset() const { return dataset_.get(); }
    PRVFirmwareFile* Firmware() const { return firmware_.get(); }

    const std::string& validator() const { return validator_; }
    std::string FirmwareVersion() const;
    std::string DatasetVersion() const;
    std::string Version() const;
    /// `subType` is the unit code, or 0 for any. It becomes 0 for the ZR5 and ZR60 families.
    bool IsValidatorSupported(std::string_view model, int& subType) const;

    /// Computes the file's CRC, fills the two texts below and says whether they agree. Older
    /// firmware carries no CRC: it passes, and both texts are empty.
    bool CheckChecksum(ProgressIndicator& progress);
    bool CheckChecksum();
    const std::string& FileChecksum() const { return stored_crc_; }
    const std::string& CalcChecksum() const { return computed_crc_; }

    // What the table of an FG4 group says about this member. Interfaces count from 0.
    std::int64_t offset() const { return offset_; }
    void set_offset(std::int64_t position) { offset_ = position; }
    int NumberofInterfaces() const { return interface_count_; }
    void set_NumberofInterfaces(int count);
    const std::string& Interface(int i) const { return interfaces_[interface_slot(i)]; }
    void set_Interface(int i, std::string_view code) { interfaces_[interface_slot(i)] = code; }

private:
    void identify_newer(ByteView file);
    void identify_older(ByteView file);
    bool open_parts(ByteView file);
    std::size_t interface_slot(int i) const;

    FormatContext context_;
    QString path_;
    Bytes bytes_;
    DownloadKind kind_ = DownloadKind::Dataset;
    std::int64_t size_ = 0;
    int required_unit_code_ = 0;
    std::string validator_;
    std::unique_ptr<DownloadDS> dataset_;
    std::unique_ptr<PRVFirmwareFile> firmware_;
    std::string stored_crc_;
    std::string computed_crc_;
    std::int64_t offset_ = 0;
    int interface_count_ = 0;
    std::vector<std::string> interfaces_;
};

}  // namespace tessmark
