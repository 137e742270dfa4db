/*
 * Holds switches that are shared through `Instance`, whose reference is not const, so a change
 * made at run time is seen by all its users.
 */
#pragma once

namespace state {

/// Debug-drawing switches, from Data/DevelopmentSettings.json.
struct DevelopmentSettings {
    /// Loaded on first use.
    static DevelopmentSettings& Instance();

    // The switches start off; a new one also needs a line in `Read`.
    bool DrawBuildObjectRect = false;
    bool DrawViewPoints = false;
    bool DrawInteractionPoints = false;
    bool DrawProjectionAnimal = false;
    bool DrawMovementPathAnimal = false;
    bool DrawMovementPathOptimizeAnimal = false;
    bool DrawBordersSearchPathAnimal = false;
    bool BreakPointForNotBuiltPath = false;
    bool DrawTopGameHud = false;
    bool DrawChipsLayer = false;
    bool DrawChipsBounce = false;
    bool DrawBottmGameHud = false;
};

}  // namespace state
