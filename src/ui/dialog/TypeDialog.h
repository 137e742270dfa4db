#pragma once

namespace ui {

/// Each name is also that of its template under Prefabs/Dialogs.
enum class TypeDialog {
    Win = 0,
    Cheater = 2,
    Lose,
    PersonsDialog,
    GettingAnimal,
    StarChest,
    LocationComplete,
    BeforeInterstitial,
    Wait,
    TimeIsOver,
    Settings,
    PlayToEarnStars,
    ObjectFound,
    BuyBoosters,
    BuyHearts,
    Rate,
    CutScene,
    Tutorial,
    DescriptionBooster,
    Store,
    Info,
    Test,
    Roulette,
    EventOffer,
    ActionBooster,
    ComingSoon,
    BattlePas,
    BattlePasAbout,
    BattlePasBuy,
    SpecialRewards,
    MoneyBox,
    PlayToBuildFarm,
};

}  // namespace ui
