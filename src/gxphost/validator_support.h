#pragma once

#include <cstdint>

#include <QString>

namespace tessmark {

/// What each model of validator can do.
class ValidatorSupport {
public:
    enum Model : std::int32_t {
        kUnknown,
        kZR5,
        kZR5SD,
        kZR60,
        kZR60SD,
        kZR3,
        kZR4,
        kZR800,
        kZT30,
        kZT60,
        kZT120,
    };

    enum Dataset : std::int32_t { kZTDataset, kZR5Dataset, kZR3Dataset };

    bool HasBarcode() const { return validator_ == kZR800; }
    /// An unknown code keeps the dataset type, the stacker and the interface set of the last model.
    void SetValidator(std::int32_t code);
    void SetValidatorString(const QString& model);
    std::int32_t validator() const { return validator_; }
    bool HasStacker() const { return has_stacker_; }
    std::int32_t DatasetType() const { return dataset_type_; }
    std::int32_t InterfaceSet() const { return interface_set_; }
    bool VariableBezel() const { return validator_ == kZT30 || validator_ == kZT120; }
    /// 2 for the ZT family, 1 for the ZR5 family and 0 for the older one.
    std::int32_t InitialiseStyle() const { return kZR3Dataset - dataset_type_; }
    bool UsesStackerThreshold() const {
        return has_stacker_ && validator_ != kZR800 && validator_ != kZT60;
    }
    bool ResetForSlotTime() const { return dataset_type_ == kZTDataset && validator_ != kZR800; }

private:
    std::int32_t validator_ = kUnknown;
    Dataset dataset_type_ = kZTDataset;
    std::int32_t interface_set_ = 0;
    bool has_stacker_ = false;
};

}  // namespace tessmark
