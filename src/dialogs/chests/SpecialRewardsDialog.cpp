/*
 * Sets the header text and fills a standing chest with the rewards, naming no ad placement for
 * them.
 */
#include "dialogs/chests/SpecialRewardsDialog.h"

#include "engine/scene/Fields.h"
#include "ui/effects/TextAnimated.h"

namespace dialogs {

REGISTER_COMPONENT(SpecialRewardsDialog);

void SpecialRewardsDialog::Init(const std::string& headerLabel, const state::RewardsData& rewardsData) {
    _header->SetText(headerLabel);
    InitRewards(rewardsData);
}

}  // namespace dialogs
