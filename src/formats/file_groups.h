#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "base/bytes.h"

namespace tessmark {

/// One entry of an FG3 group's table. Its texts are without their zero bytes.
struct clsFG3Header {
    static constexpr int kTableStart = 9;
    static constexpr int kSize = 87;

    int Index = 0;
    std::int64_t FirmwareStart = 0;  ///< Counted from the end of the table.
    std::int64_t FirmwareLength = 0;
    std::string InterfaceDescription;
    std::string ModVersion;
    std::string Interface;
    std::string InterfaceVersion;
    std::string Firmware;

    void CreateFromArray(ByteView bytes, std::int64_t offset);
    /// The model that the hardware type code stands for.
    std::string HardwareType() const;
    /// Takes the code as decimal text.
    void set_HardwareType(std::string code) { hardware_code_ = std::move(code); }

    std::int64_t member_start(std::int64_t table_end) const { return table_end + FirmwareStart; }
    std::int64_t member_size() const { return FirmwareLength; }

private:
    std::string hardware_code_;
};

/// One entry of an FG4 group's table.
struct clsFG4Header {
    static constexpr int kTableStart = 128;
    static constexpr int kSize = 128;

    int Index = 0;

    void CreateFromArray(ByteView bytes, std::int64_t offset);
    std::string Firmware() const;
    std::string Dataset() const;
    int HardwareType() const;
    /// Counted from the start of the group file.
    std::int64_t FileOffset() const;
    std::int64_t FileSize() const;
    int NumberofInterfaces() const;
    /// `j` counts from 0.
    std::string Interface(int j) const;

    std::int64_t member_start(std::int64_t /*table_end*/) const { return FileOffset(); }
    std::int64_t member_size() const { return FileSize(); }

private:
    Bytes entry_;
};

/// A file with a table of `Header` entries, counted from 0, and the members that they point at.
template <class Header>
class FileGroup {
public:
    /// Throws RuntimeError when the file cannot be read.
    bool OpenFile(const QString& filename);
    /// False for a version that is too new. Throws OutOfRange when the table is cut short.
    bool OpenArray(ByteView bytes);

    int NumFiles() const { return static_cast<int>(headers_.size()); }
    const Header& header(int i) const;
    /// Empty when there is no such entry, or its member does not lie wholly within the group.
    /// Valid for as long as the group stays open.
    ByteView FirmwareFile(int i) const;

protected:
    int version() const { return version_; }

private:
    Bytes bytes_;
    int version_ = 0;
    std::vector<Header> headers_;
};

class clsFG3 : public FileGroup<clsFG3Header> {
public:
    int FG3Version() const { return version(); }
};

class clsFG4 : public FileGroup<clsFG4Header> {
public:
    int FG4Version() const { return version(); }
};

}  // namespace tessmark
