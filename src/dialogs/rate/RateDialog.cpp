/*
 * Turns a tap on a star into a rating. ClickStar stores the number, fills the stars up to the
 * tapped one and then lets ShowStarComplete choose between the store page and closing.
 */
#include "dialogs/rate/RateDialog.h"

#include "dialogs/rate/StarButton.h"
#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "services/ServiceSettings.h"
#include "services/cloud/Browser.h"
#include "state/User.h"
#include "ui/widgets/Motion.h"

namespace dialogs {

REGISTER_COMPONENT(RateDialog);

void RateDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("starButtons", _starButtons);
}

void RateDialog::Init() {
    int rating = 0;
    for (const auto& star : _starButtons) {
        // The increment comes before the capture, so each handler holds its own number, from 1 for
        // the first star.
        Bind(star->GetButton(), {this, [this, stars = ++rating] { ClickStar(stars); }});
        star->Hide(false);
    }
}

void RateDialog::ClickStar(int rating) {
    frame::Root().User().SetFlag("game_rating", rating);
    const auto fill = [](const Ref<StarButton>& star, float delay, const Callback& done) {
        star->Show(true, delay, done);
    };
    // The rating cannot exceed the number of stars, since Init numbered them. A 4 fills four stars
    // and asks for the store; a 3 only closes the dialog.
    ui::Stagger(std::span(_starButtons).first(rating), 0, 0.05f, fill,
                {this, [=, this] { ShowStarComplete(rating > 3); }});
}

void RateDialog::ShowStarComplete(bool needOpenStore) {
    if (needOpenStore) {
        const std::string page = GetUrlToStore(services::StoreController::GetCurrentTypeStore());
        if (!page.empty()) return services::Browser::OpenWebsite(page);
        frame::Log::Assert(this, "no store page");
    }
    Hide(true);
}

std::string RateDialog::GetUrlToStore(services::TypeStore store) {
    // Other stores get an empty string, which makes ShowStarComplete log and close.
    if (store != services::TypeStore::GooglePlay) return {};
    return services::ServiceSettings::Instance().AndroidStoreAddress + "/store/apps/details?id=com.durnavel.orvanta";
}

}  // namespace dialogs
