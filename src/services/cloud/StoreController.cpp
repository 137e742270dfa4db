/*
 * Gives GooglePlay as a constant, with no check at run time, and logs each call.
 */
#include "services/cloud/StoreController.h"

#include "frame/Log.h"

namespace services {

TypeStore StoreController::GetCurrentTypeStore() {
    frame::Log::Message("[StoreController] GooglePlay");
    return TypeStore::GooglePlay;
}

}  // namespace services
