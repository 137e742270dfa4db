/*
 * Works out the amount to grant: 25 coins paid for with ads become 2.
 */
#include "state/offers/ProductData.h"

#include "state/RootLinks.h"

namespace state {

int ProductData::GetCount() const {
    return TypeProduct == state::TypeProduct::Coin && root::IsPayingWithAds() ? Count / 10 : Count;
}

}  // namespace state
