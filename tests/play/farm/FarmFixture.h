#pragma once

#include <string>

#include "farm/Farm.h"
#include "farm/FarmController.h"
#include "farm/Home.h"
#include "farm/animals/Animal.h"
#include "farm/builder/BuilderObject.h"
#include "farm/locations/Location.h"
#include "state/farm/FarmSettings.h"
#include "support/GameTest.h"

namespace farm {

using ui::TypeDialog;

struct Place {
    int farm = 1, location = 1;
};

inline constexpr Place AllPlaces[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}};

class FarmFixture : public support::GameTest {
protected:
    /// A player past the farm's tutorials, who has the first `countBuilt` objects of a location and all before it.
    void StartAt(Place place, int countBuilt, int stars, const std::vector<std::string>& moreFlags = {});

    static Location& Here() { return *farm::CurrentLocation(); }
    static int Stars() { return User().GetCountStar(); }
    static std::vector<std::string> ShownOffers();

    void OpenOffer(const std::string& object);
    void Buy(const std::string& object);
    /// Taps through whatever follows a purchase, and answers with the dialogs that came.
    std::vector<TypeDialog> SitThrough();
};

}  // namespace farm
