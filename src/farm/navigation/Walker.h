#pragma once

#include <string>
#include <vector>

#include "frame/Vocabulary.h"

namespace farm {

/// An animal as the path finder sees it. All positions are in the space of the location's animal container.
class Walker {
public:
    virtual std::string WalkerName() const = 0;
    virtual Vec2 Position() const = 0;
    /// Where its centre may go. The grid starts at the lower left corner.
    virtual Rect BordersMovement() const = 0;
    virtual bool FitsAt(Vec2 position, float footprintScale) const = 0;
    virtual bool FitsAlong(Vec2 from, Vec2 to) const = 0;
    /// Where every animal of the location, this one included, stands or with `routeEnds` is heading.
    virtual std::vector<Vec2> HerdPositions(bool routeEnds) const = 0;

protected:
    ~Walker() = default;
};

}  // namespace farm
