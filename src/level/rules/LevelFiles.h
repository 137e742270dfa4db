#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/rules/LevelXml.h"

// Level paths are resource paths without an extension: "Data/Levels/Level_7", or "Data/Levels/Level_7_2" for a part.
namespace level {

std::string GetPathToLevel(int number);

/// The level to play now. A forced path wins over a forced number, and whichever is used is reset.
std::string ChoosePathToLevel(std::string& pathToForceLoadLevel, int& forceLoadLevel, int currentLevelXml);

/// The level's files in playing order: its single file, or its parts. The path of a part gives it and those after it.
std::vector<std::string> ParsePathsToLevels(const std::string& basePath);

/// The parts numbered from `from` while below `to`, up to the first that is missing.
std::vector<std::string> GetPathsToAdditionalLevels(const std::string& pathToLevel, int from, int to);

/// Nothing when the file is missing or malformed.
std::optional<LevelXml> ParseLevelXml(const std::string& pathToLevel);

}  // namespace level
