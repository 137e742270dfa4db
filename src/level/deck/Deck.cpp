/*
 * Collects chips into groups that match, and removes a group once it is full and its chips have
 * landed. `AddChip` finds or creates a group, starts the flight and marks matches at once; each
 * landing then calls `DestroyToBeRemovedGroups`, which pays the reward and clears finished groups.
 * Between the two a marked group still takes up places, so callers choose whether to count it. The
 * order of `_groups` is the order on screen, and positions are recomputed whenever it changes.
 */
#include "level/deck/Deck.h"

#include <fmt/core.h>

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/audio/SoundManager.h"
#include "frame/audio/VibrationController.h"
#include "frame/extensions/Lists.h"
#include "level/GameBoard.h"
#include "level/chips/ChipObject.h"
#include "level/deck/SlotGroup.h"
#include "state/settings/GameSettings.h"
#include "ui/items/GameItem.h"
#include "ui/items/RewardItem.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(Deck);

namespace {

constexpr float TimeToFly = 0.4f;
constexpr float TimeToBlink = 0.2f;
constexpr int OrderStep = 10;

bool HasLanded(const SlotGroup& group) {
    return std::ranges::none_of(group.GetChips(), [](const auto& chip) { return chip->Info().IsMove; });
}

}  // namespace

void Deck::Describe(Fields& fields) {
    fields("backgroundImage", _backgroundImage);
    fields("canvas", _canvas);
    fields("slots", _slots);
    fields("groupsContainer", _groupsContainer);
    fields("colorToWarning", _colorToWarning);
}

void Deck::Init(GameBoard& board) {
    _board = board;
    // Saved before anything can tint the background, since the warning fades back to it.
    _initColorBackground = _backgroundImage->GetColor();
    DisableAdditionalSlot(false);
}

ChipViews Deck::GetChips(bool skipRemoved) const {
    ChipViews chips;
    for (const auto& group : _groups) {
        if (!skipRemoved || !group->WilBeRemoved) frame::Accept(chips, group->GetChips());
    }
    return chips;
}

ChipViews Deck::GetLastChips(int count, bool skipToBeRemoved) const {
    const ChipViews chips = GetChips(skipToBeRemoved);
    // Last means furthest along the groups, nearest the end first, not most recently added. Asking
    // for 3 of 2 chips gives 2.
    return {chips.rbegin(), chips.rbegin() + std::min<std::ptrdiff_t>(count, std::ssize(chips))};
}

bool Deck::CheckAvailableEmptySpace(bool skipToBeRemoved) const {
    return std::ssize(GetChips(skipToBeRemoved)) < GetMaxChipCount();
}

void Deck::AddChip(ChipObject& chip) {
    // Matched chips still in flight count here. When they fill the deck, they are hurried along to
    // free their places.
    if (!CheckAvailableEmptySpace(false)) SpeedUpDestroyToBeRemovedGroups();
    SlotGroup* group = GetSlotGroup(chip);
    if (!group) return;
    group->AddChip(chip);

    const int count = static_cast<int>(GetChips(false).size());
    // The count already includes this chip, so the first gets 20 above the canvas and the next 30.
    chip.SetSortingLayerAndOrder(_canvas->GetSortingLayer(), _canvas->GetSortingOrder() + OrderStep * (count + 1));
    chip.ScaleToNormal();
    chip.PlayCurveEffect({}, TimeToFly);
    chip.MoveToPosition({}, TimeToFly, 0, {this, &Deck::DestroyToBeRemovedGroups});
    UpdatePositionGroups(true);
    // Matches are marked while the chip is still flying; only the removal waits for landing.
    CheckDeckForMatches();
}

SlotGroup* Deck::GetSlotGroup(const ChipObject& chip) {
    for (const auto& group : _groups) {
        if (!group->IsHaveEmptySlot()) continue;
        // The newcomer is tested together with the group's members, so it joins only where the
        // whole set matches.
        ChipList together{&chip.Info()};
        for (const auto& member : group->GetChips()) together.push_back(&member->Info());
        if (_board->ChipsController.CheckMatchChip(together)) return group.Get();
    }
    auto* group = Prefab("Prefabs/GameBoard/Deck/Group").Instantiate<SlotGroup>(*_groupsContainer);
    if (!group) return nullptr;
    // Placed without animation behind all the chips already held, so a new group does not slide in
    // from elsewhere.
    group->SetPosition(GetPositionGroup(GetChips(false).size()), false);
    _groups.emplace_back(group);
    return group;
}

Vec2 Deck::GetPositionGroup(std::size_t chipsToTheLeft) const {
    // Triples that are still flying can push a newcomer past the last place.
    const Node& slot = *_slots[std::min<std::size_t>(chipsToTheLeft, GetMaxChipCount() - 1)];
    return {_groupsContainer->ToLocal(slot.Position()).x, 13};
}

void Deck::UpdatePositionGroups(bool smoothly) {
    std::size_t chipsToTheLeft = 0;
    for (const auto& group : _groups) {
        group->SetPosition(GetPositionGroup(chipsToTheLeft), smoothly);
        // A group takes as many places as it has chips, not slots: groups of 2, 1 and 3 start at
        // places 0, 2 and 3.
        chipsToTheLeft += group->GetChips().size();
    }
}

void Deck::ReturnChip(ChipObject& chip) {
    // The search does the work itself: each group is asked to give up the chip, and the first that
    // does ends it.
    const auto group = std::ranges::find_if(_groups, [&](const auto& each) { return each->ReturnChip(chip); });
    if (group == _groups.end()) return;
    if ((*group)->GetChips().empty()) {
        (*group)->GetNode().Destroy();
        _groups.erase(group);
    }
    // A quick undo catches the chip on its way here.
    chip.StopMoving();
    chip.Info().InDeck = false;
    chip.Info().IndexInDeck = 0;
    const int count = static_cast<int>(GetChips(false).size());
    // The fewer chips remain, the higher the order: 30 with 6 left, 40 with 5, so chips returned
    // one after another lie above those before.
    chip.SetSortingLayerAndOrder(chip.GetSortingLayer(), _canvas->GetSortingOrder() + OrderStep * (9 - count));
    chip.EnableInteractivity(true);
    UpdatePositionGroups(true);
}

void Deck::CheckDeckForMatches() {
    for (const auto& group : _groups) {
        // Skipping marked groups keeps their chips from being counted as collected twice.
        if (group->WilBeRemoved || group->IsHaveEmptySlot()) continue;
        group->WilBeRemoved = true;
        for (const auto& chip : group->GetChips()) {
            chip->Info().Removed = true;
            _board->GameProgress.OnCollectedChip(chip->Info());
            // Now, not on landing: an undo during the flight would bring a matched chip back.
            _board->GameProgress.RemoveUndoInfo(*chip);
        }
    }
}

void Deck::SpeedUpDestroyToBeRemovedGroups() {
    for (const auto& chip : GetChips(false)) {
        if (chip->Info().Removed) chip->SetSpeedMove(4);
    }
}

void Deck::DestroyToBeRemovedGroups() {
    const auto removed = std::erase_if(_groups, [this](const Ref<SlotGroup>& group) {
        // Runs on every landing, so a full group stays until its last chip is down.
        if (!group->WilBeRemoved || !HasLanded(*group)) return false;
        const ChipViews chips = group->GetChips();
        // The reward reads the chips' data and places, so it comes before they leave the board.
        PlayGiveRewardForCollectChipsAnimation(chips);
        for (const auto& chip : chips) {
            _board->PlayBlastAnimation(*chip, chip->GetSortingLayer(), _canvas->GetSortingOrder() + 2);
            _board->RemoveChipFromBoard(*chip, false);
        }
        group->GetNode().Destroy();
        return true;
    });
    // Most landings may finish nothing; then the groups stay put and no sound plays.
    if (removed == 0) return;
    UpdatePositionGroups(true);
    Root().SoundManager().PlaySound("making_pair");
}

void Deck::PlayGiveRewardForCollectChipsAnimation(const ChipViews& chips) {
    auto* reward = Prefab("Prefabs/Items/RewardItems/CollectedCoin").Instantiate<ui::RewardItem>(*_groupsContainer);
    if (!reward) return;
    int coins = 0;
    for (const auto& chip : chips) coins += ChipModel::GetCountCoinsForChip(chip->Info());
    reward->SetCountLabel(fmt::format("+{}", coins));

    ui::GameItem& item = reward->GetGameItem();
    const Vec2 scale = state::GameSettings::ScaleChip;
    // Half the reward's height plus the chip's upper extent, both scaled, and a gap of 20 place it
    // clear above the chip.
    const float lift = scale.y * (state::GameSettings::ChipBounceShiftYUp + item.GetSize().y / 2) + 20;
    // Index size / 2 is the middle chip, 1 of three. The list must not be empty.
    const Vec2 start = _groupsContainer->ToLocal(chips[chips.size() / 2]->GetNode().Position()) + Vec2(0, lift);
    item.SetLocalPosition(start);
    item.SetSortingLayerAndOrder("GameBoardInterface", 100);
    item.SetScale(0);
    item.SetAlpha(0);

    // Runs after this method has returned, so `start` is captured by value.
    const Callback driftAway(&item, [&item, start] {
        item.MoveToLocalPosition(start + Vec2(0, 30), 0.4f);
        item.SetAlpha(0, 0.4f, 0, {&item.GetNode(), &Node::Destroy});
    });
    item.SetAlpha(1, 0.1f);
    item.SetScale(scale, 0.1f, 0, driftAway, Ease::OutQuart);
}

void Deck::ClearDeck(bool smoothly, float delay, bool disableAdditionalSlot) {
    // Taken before the groups are moved out below, after which the deck would yield no chips.
    const ChipViews chips = GetChips(false);
    // The deck is empty from here on, so the warning state below sees free places, while the group
    // nodes live until the chips have been removed.
    const Callback destroyGroups(this, [groups = std::exchange(_groups, {})] {
        for (const auto& group : groups) group->GetNode().Destroy();
    });
    _board->RemoveChipsFromBoard(smoothly, delay, destroyGroups, chips);
    UpdateWarningState();
    if (disableAdditionalSlot) DisableAdditionalSlot(smoothly);
}

void Deck::UpdateWarningState() {
    // Matched groups are left out, so a chip that completes a match in the last place raises no
    // warning.
    const bool isFull = !CheckAvailableEmptySpace(true);
    // Acts only on a change, so repeated calls neither vibrate again nor restart the blinking.
    if (std::exchange(_intoWarningState, isFull) == isFull) return;
    if (!isFull) {
        _colorLtd = TweenColor(*_backgroundImage, _initColorBackground, TimeToBlink);
        return;
    }
    Root().VibrationController().FailureVibration();
    // There and back twice, and there once more.
    _colorLtd = TweenValue(this, 0.f, 5, 5 * TimeToBlink, [this](float phase) {
        // A triangle wave: phases 0, 1, 2 and 3 give 0, 1, 0 and 1, and 2.5 gives 0.5. Ending at 5
        // leaves the full warning colour.
        const float amount = 1 - std::abs(std::fmod(phase, 2.f) - 1);
        _backgroundImage->SetColor(Lerp(_initColorBackground, _colorToWarning, amount));
    });
}

void Deck::EnableAdditionalSlot(bool smoothly) {
    _additionalSlotAvailable = true;
    // Active before it widens, so that the growth is seen.
    AdditionalSlot().SetActive(true);
    UpdateWarningState();
    _scaleLastSlotLtd.Play(TweenScaleX(AdditionalSlot(), 1, 0.5f).Eased(Ease::OutBack), smoothly);
}

void Deck::DisableAdditionalSlot(bool smoothly) {
    _additionalSlotAvailable = false;
    UpdateWarningState();
    // Switched off only once the slot has shrunk, the reverse of `EnableAdditionalSlot`.
    const Callback hide(this, [this] { AdditionalSlot().SetActive(false); });
    _scaleLastSlotLtd.Play(TweenScaleX(AdditionalSlot(), 0, 0.5f).Eased(Ease::InBack).Then(hide), smoothly);
}

}  // namespace level
