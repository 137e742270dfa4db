#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "platform/local/Sheet.h"

namespace platform {

/// Asks the player to confirm a purchase.
class StoreSheet final : public Sheet {
public:
    void Describe(engine::Fields& fields) override;

    /// `onAnswer` hears once whether it was confirmed.
    void Ask(const std::string& title, const std::string& price, engine::Action<bool> onAnswer);

private:
    engine::Ref<engine::Node> _panel;
    engine::Ref<engine::Text> _title, _price;
    engine::Ref<engine::Button> _confirmButton, _cancelButton;
};

}  // namespace platform
