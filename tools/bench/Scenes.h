#pragma once

#include "bench/Measurement.h"

namespace bench {

enum class Scene { FullestFarm, LargestLevel, SeasonPass };

/// Launches the real game in the window and plays the scene by pointer. Nothing when the scene could not be reached.
std::optional<Measurement> MeasureScene(Scene scene, platform::Window& window, const Stopwatch& sinceLaunch);
/// Plays it without drawing, and answers with how many times faster than real time that went.
std::optional<double> MeasureHeadlessSpeed(Scene scene);
/// The median time to deal the largest level, at the difficulty where that is longest.
double MeasureDealing();

}  // namespace bench
