#pragma once

#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace dialogs {

/// The discount on a timed offer. Field: `saleLabel`.
class SaleMarker final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetSaleLabel(std::string value) { _saleLabel->SetText(std::move(value)); }

private:
    Ref<Text> _saleLabel;
};

}  // namespace dialogs
