#pragma once

#include "level/TypeBooster.h"
#include "ui/dialog/PanelDialog.h"

namespace engine {
class Text;
}

namespace level {

class Booster;

/// A panel that presents one booster and can send it to its HUD button.
/// Fields: `headerLabel`, `descriptionLabel`, `dummyToBooster`.
class BoosterDialog : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Present(TypeBooster typeBooster, int descriptionId);
    /// The flight goes on after the dialog has gone, so the callbacks need another owner.
    void StarFlyBoosterItemToButton(float delay, float scaleTime, Callback onArrive, Callback onComplete);

    TypeBooster _typeBooster = TypeBooster::None;

private:
    Ref<Text> _headerLabel, _descriptionLabel;
    Ref<Node> _dummyToBooster;
    Ref<Booster> _boosterItem;
};

}  // namespace level
