#pragma once

#include <optional>
#include <span>
#include <vector>

#include "formats/datasets/download_ds.h"
#include "formats/format_context.h"

namespace tessmark {

/// What the three families share: plain fields served from tables, and the channel operations.
class TabledDataset : public DownloadDS {
public:
    QString DefaultFileName() const override;
    void MoveChannel(int source_channel, int dest_channel) override;
    void InhibitChannel(int channel, bool EnableInhibit) override;
    std::string FacePosition(int face) const override;
    std::string MDBCountryCode() const override;
    /// Fills up to four digits with zeros in front, and ignores a longer text.
    void set_MDBCountryCode(std::string_view digits) override;
    std::string ID003Number(int channel) const override;
    void set_ID003Number(int channel, std::string_view decimal) override;

protected:
    using Table = std::span<const FieldRow>;
    static constexpr std::size_t kMdbCountryDigits = 4;

    TabledDataset(FormatContext context, std::vector<Table> tables);

    /// The bytes from the start of an area, or none when this dataset has no such area or face.
    virtual std::optional<ByteView> area(Area which, int face) const = 0;
    virtual bool may_write_face(int /*face*/) const { return true; }
    /// The part of MoveChannel that concerns the host interfaces.
    virtual void move_interface_data(int source, int dest);
    virtual void report_invalid_id003_channel() const {}

    std::int64_t wide_number(Field field, int index) const override;
    void store_number(Field field, int index, std::int64_t value) override;
    std::string stored_text(Field field, int index) const override;
    void store_text(Field field, int index, std::string_view value) override;

    bool has(Field field, int index) const { return !places(field, index).empty(); }
    void raise_highest_channel(int channel);
    void widen_note_range(int shortest, int longest);
    mCheckSum& checksum() const { return context_.checksum(); }
    Prompts& prompts() const { return context_.prompts(); }

private:
    struct Place {
        Encoding encoding;
        ByteView bytes;
        Area area = Area::Parameters;
    };

    std::vector<Place> places(Field field, int index) const;
    template <class Write>
    void write_places(Field field, int index, Write write);
    std::vector<int> faces_of(int channel) const;

    FormatContext context_;
    std::vector<Table> tables_;
};

}  // namespace tessmark
