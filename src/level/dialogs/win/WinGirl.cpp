/*
 * Sorts the parts of the characters around a base order and plays their clips. Parts are
 * recognised by tag or node name, so a renamed node loses its place.
 */
#include "level/dialogs/win/WinGirl.h"

#include <array>

#include "engine/scene/Fields.h"
#include "engine/scene/Sorting.h"

namespace level {

REGISTER_COMPONENT(WinGirl);

namespace {

constexpr std::array<std::string_view, 4> RightArms = {"m_duruded_right_arm_1", "m_duruded_right_arm_2",
                                                       "m_ruderu_arm_right_2", "m_ruderu_arm_right_3"};

std::optional<int> GetOrderShift(const Node& part) {
    // The tag is checked first, so it wins over a matching name.
    if (part.Tag() == "win_dialog_girl_object") return -1;
    if (part.Name() == "m_ribbon") return 1;
    if (std::ranges::count(RightArms, part.Name()) > 0) return 2;
    return std::nullopt;
}

}  // namespace

void WinGirl::Describe(Fields& fields) {
    fields("animator", _animator);
}

void WinGirl::SetOrderLayer(std::string_view layer, int order) {
    for (Sortable* part : GetNode().GetAllInChildren<Sortable>(true)) {
        // Parts without a shift keep their sorting. For an order of 105 bodies get 104, the ribbon
        // 106 and the right arms 107.
        if (const auto shift = GetOrderShift(part->GetNode())) part->SetSortingLayerAndOrder(layer, order + *shift);
    }
}

float WinGirl::PlayAnimation(std::string_view clipName) {
    _animator->Play(clipName);
    return _animator->ClipLength(clipName);
}

}  // namespace level
