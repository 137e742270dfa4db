/*
 * Carries a purchase from the request to the granted products. BuyProduct locks the manager, keeps
 * the callbacks and passes the sku to the purchaser, which reports back through OnPurchaseComplete
 * or OnPurchaseFailed; both finish in EndPurchase, which releases the lock. OnUpdate must run
 * regularly, as it counts down the pause between purchases and lets the purchaser fetch its
 * prices.
 */
#include "services/purchases/PurchasesManager.h"

#include "engine/core/Time.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsflyerProvider.h"
#include "services/purchases/StorePurchaser.h"
#include "state/User.h"
#include "state/offers/OffersController.h"
#include "ui/dialog/DialogsController.h"

namespace services {

using frame::Log;
using frame::Root;

namespace {

constexpr float IgnoreTime = 0.5f;
constexpr int NoticeHeaderText = 83;
constexpr int StoreUnavailableText = 84;

void ConsumeProduct(state::User& user, const state::ProductData& product) {
    using level::TypeBooster;
    using enum state::TypeProduct;

    // For UnlimitedHearts the count is an amount of time; for the other types it is a number of
    // items.
    const int count = product.GetCount();
    switch (product.TypeProduct) {
        case Coin: return user.IncrementCountCoins(count, true);
        case Heart: return user.IncrementCountHearts(count, true);
        case UnlimitedHearts: return user.AddUnlimitedHeartsTime(count, true);
        case Undo: return user.IncrementCountBooster(TypeBooster::Undo, count, true);
        case Shuffle: return user.IncrementCountBooster(TypeBooster::Shuffle, count, true);
        case Boomerang: return user.IncrementCountBooster(TypeBooster::Boomerang, count, true);
        case Bomb: return user.IncrementCountBooster(TypeBooster::Bomb, count, true);
        case AddSlot: return user.IncrementCountBooster(TypeBooster::AddSlot, count, true);
    }
}

}  // namespace

// The purchaser gets a reference to a manager still under construction, so its constructor may
// store it but not call it. Root's OffersController must already exist, since StorePurchaser reads
// the offers at once.
PurchasesManager::PurchasesManager() : _purchaser(std::make_unique<StorePurchaser>(*this)) {}

void PurchasesManager::OnUpdate() {
    UpdateIgnoreTimeLeft();
    _purchaser->OnUpdate();
}

void PurchasesManager::UpdateIgnoreTimeLeft() {
    // The value may end a little below 0, which BuyProduct treats as elapsed.
    if (_ignoreTimeLeft > 0) _ignoreTimeLeft -= Time::Delta();
}

void PurchasesManager::BuyProduct(std::string_view sku, Callback onComplete, Callback onFailed) {
    // Two locks: _buyNow lasts until the purchaser answers, while the timer also stops a quick
    // second tap after an answer that came at once.
    if (_buyNow || _ignoreTimeLeft > 0) return;
    _buyNow = true;
    _ignoreTimeLeft = IgnoreTime;
    _onComplete = onComplete;
    _onFailed = onFailed;

    if (PurchaseProductsIsAvailable()) {
        // Opened before the purchaser is called, because a purchaser may answer within the call,
        // and the answer closes this dialog.
        Root().DialogsController().OpenWaitDialog();
        _purchaser->BuyProduct(std::string(sku));
    } else {
        // Ends the purchase first, so onFailed has run and _buyNow is free before the notice
        // opens. The 0.5 s pause still applies.
        OnPurchaseFailed(sku);
        Root().DialogsController().OpenInfoDialog(NoticeHeaderText, StoreUnavailableText);
    }
}

void PurchasesManager::OnInitProduct(std::string_view sku, std::string_view price) {
    if (const auto offer = Root().OffersController().GetOfferBySky(sku)) offer->Init(price);
}

void PurchasesManager::OnPurchaseComplete(std::string_view sku, float price, std::string_view isoCode,
                                          std::string_view transitionId, bool needSendAnalytics) {
    Log::Message("[PurchasesManager] OnPurchaseComplete {}", sku);
    AppsflyerProvider::AfPurchase(isoCode, sku, price, 1);
    Root().DialogsController().CloseWaitDialog();
    // A purchase paid with ads passes false, as it has no price, currency or transaction to
    // report.
    if (needSendAnalytics) Root().AnalyticsManager().RealPayment(price, sku, isoCode, transitionId);

    state::User& user = Root().User();
    // A sku without an offer grants nothing, yet the purchase is still recorded and completed.
    if (const auto offer = Root().OffersController().GetOfferBySky(sku)) {
        for (const state::ProductData& product : offer->Products()) ConsumeProduct(user, product);
    }
    if (Root().DialogsController().GetCountDialogs() == 0) Root().AdvertisingManager().HideAllBanners();
    user.SavePurchase(sku);
    user.SetDifficulty(user.GetMinGameDifficulty());
    EndPurchase(_onComplete);
    // Saving comes after the callback, so what onComplete changes in the user is part of the same
    // save.
    user.Save(false);
}

void PurchasesManager::OnPurchaseFailed(std::string_view sku) {
    Log::Message("[PurchasesManager] OnPurchaseFailed {}", sku);
    Root().DialogsController().CloseWaitDialog();
    EndPurchase(_onFailed);
}

void PurchasesManager::EndPurchase(const Callback& outcome) {
    // A slip in a caller must neither lock the store nor cost the save of what was paid for.
    Guarded("the end of a purchase", outcome);
    // outcome refers to one of these two members, so they can be cleared only after it has run.
    // _buyNow is still true during the callback, so a BuyProduct made from it is ignored and can't
    // overwrite the callbacks.
    _onComplete = _onFailed = {};
    _buyNow = false;
}

}  // namespace services
