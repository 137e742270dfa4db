/*
 * Creates a card for each listed game and keeps those with a page in the current store. A tap on a
 * card comes back to `OpenGameInStore`, which opens the page through the platform's shell.
 */
#include "mainboard/moregames/MoreGamesScreen.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/Log.h"
#include "mainboard/moregames/GameStoreItem.h"
#include "platform/Platform.h"

namespace mainboard {

REGISTER_COMPONENT(MoreGamesScreen);

void MoreGamesScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("scrollRect", _scrollRect);
}

void MoreGamesScreen::Init(float width, float height) {
    GameScreen::Init(width, height);
    const services::TypeStore store = services::StoreController::GetCurrentTypeStore();
    for (const std::string name : {"Faldry", "Quimsby", "Trellow", "Ombrine", "Zarkwell2", "ZarkwellClassic"}) {
        const Prefab prefab("Prefabs/MainBoard/Screens/MoreGames/" + name);
        auto* card = prefab.Instantiate<GameStoreItem>(_scrollRect->Content());
        if (!card) continue;
        // The addresses are fields of the card, so it has to be created before it can be asked.
        if (card->CheckAvailabilityInStore(store)) {
            card->Init(*this);
        } else {
            card->GetNode().DestroyNow();
        }
    }
}

void MoreGamesScreen::OnEnableScreen() {
    // Checked before the base call, so the list returns to its start only when the screen was not
    // enabled yet.
    if (!IsEnable) _scrollRect->SetNormalizedPosition({0, 1});
    GameScreen::OnEnableScreen();
}

void MoreGamesScreen::OpenGameInStore(const std::string& url) {
    if (IgnoreTimeLeft() > 0) return;
    // Comes before the pause is set, so a card without a page does not block the next tap.
    if (url.empty()) return frame::Log::Assert("[MoreGamesScreen] the game has no page in this store");
    SetIgnoreTime(0.5f);
    platform::Platform::Current().shell->OpenUrl(url);
}

}  // namespace mainboard
