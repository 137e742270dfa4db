#pragma once

#include "level/chips/ChipObject.h"

namespace level {

/// Shows the picture that its chip is named after. Field: `chipImages`, two or more, used in turn so that a new
/// picture fades in while the old one fades out.
class ChipSimple final : public ChipObject {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateVisualization(bool smoothly) override;
    void UpdateLockedState(bool locked, bool smoothly) override;

private:
    std::vector<Ref<ChipImage>> _chipImages;
};

}  // namespace level
