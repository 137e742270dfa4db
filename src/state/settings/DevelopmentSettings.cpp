/*
 * Reads the debug switches from their JSON file into one shared object.
 */
#include "state/settings/DevelopmentSettings.h"

#include "engine/resources/Json.h"

namespace state {

namespace {

DevelopmentSettings Read() {
    const auto json = engine::Json::Load("Data/DevelopmentSettings.json");
    DevelopmentSettings settings;
    json["drawBuildObjectRect"].Read(settings.DrawBuildObjectRect);
    json["drawViewPoints"].Read(settings.DrawViewPoints);
    json["drawInteractionPoints"].Read(settings.DrawInteractionPoints);
    json["drawProjectionAnimal"].Read(settings.DrawProjectionAnimal);
    json["drawMovementPathAnimal"].Read(settings.DrawMovementPathAnimal);
    json["drawMovementPathOptimizeAnimal"].Read(settings.DrawMovementPathOptimizeAnimal);
    json["drawBordersSearchPathAnimal"].Read(settings.DrawBordersSearchPathAnimal);
    json["breakPointForNotBuiltPath"].Read(settings.BreakPointForNotBuiltPath);
    json["drawTopGameHud"].Read(settings.DrawTopGameHud);
    json["drawChipsLayer"].Read(settings.DrawChipsLayer);
    json["drawChipsBounce"].Read(settings.DrawChipsBounce);
    // The key must be spelt in the file exactly as it is here.
    json["drawBottmGameHud"].Read(settings.DrawBottmGameHud);
    // Has to follow all the reads, since a key not read by then counts as unread. A new switch
    // needs its line above this one.
    json.RejectUnreadKeys();
    return settings;
}

}  // namespace

DevelopmentSettings& DevelopmentSettings::Instance() {
    // A local static is initialised once, even with several threads, so later edits to the file do
    // not show until the next run.
    static DevelopmentSettings instance = Read();
    return instance;
}

}  // namespace state
