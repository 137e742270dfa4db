#pragma once

#include <array>
#include <string>

#include "frame/Interactable.h"
#include "services/cloud/StoreController.h"

namespace mainboard {

class MoreGamesScreen;

/// The card of another game. Fields: `button`, and its page in each store that has it: `urlGooglePlay`, `urlAppStore`,
/// `urlAmazon`, `urlUwp`, `urlRustore`, `urlYandexGame`.
class GameStoreItem final : public frame::Interactable {
public:
    void Describe(Fields& fields) override;
    void Init(MoreGamesScreen& screen);

    const std::string& GetUrlToStore(services::TypeStore typeStore) const { return _urls[static_cast<int>(typeStore)]; }
    bool CheckAvailabilityInStore(services::TypeStore typeStore) const { return !GetUrlToStore(typeStore).empty(); }

private:
    /// In the order of `TypeStore`.
    static constexpr std::array UrlFields = {"urlGooglePlay", "urlAppStore", "urlAmazon",
                                             "urlUwp",        "urlRustore",  "urlYandexGame"};

    Ref<Button> _button;
    std::array<std::string, UrlFields.size()> _urls;
};

}  // namespace mainboard
