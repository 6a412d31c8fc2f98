#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// The settings of a configuration-table device: where its table is, its interface block, the
/// option image in its EEPROM, and the download that changes all three.
class OptionUpdate : public Ability {
public:
    explicit OptionUpdate(Device& device);
    static bool fits(const Hardware& hardware) { return hardware.family == Family::Table; }
    static Files programs();

    Bytes interface_block() const;
    /// EEPROM blocks 24 to 30 in a row.
    Bytes option_image() const;
    int updates_applied() const { return applied_; }
    /// Why the last update changed nothing; empty when it was applied.
    const std::string& refusal() const { return refusal_; }

    std::optional<Reply> handle(const Request& request) override;
    void on_download(const Download& download) override;
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

private:
    void apply(ByteSpan file);
    void store_option_image(ByteSpan image);

    int applied_ = 0;
    std::string refusal_;
};

}  // namespace tessmark::sim
