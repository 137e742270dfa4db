#pragma once

#include <string>
#include <vector>

#include "services/cloud/StoreController.h"
#include "ui/dialog/PanelDialog.h"

namespace dialogs {

class StarButton;

/// Asks for one to five stars, and takes a happy player to the game's store page. Field: `starButtons`.
class RateDialog final : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnChangeSafeArea(bool) override {}

    /// Empty for a store in which the game has no page.
    static std::string GetUrlToStore(services::TypeStore store);

private:
    void ClickStar(int rating);
    void ShowStarComplete(bool needOpenStore);

    std::vector<Ref<StarButton>> _starButtons;
};

}  // namespace dialogs
