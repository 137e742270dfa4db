/*
 * Turns level numbers and paths into the files to load, and reads them. ChoosePathToLevel picks a
 * path, ParsePathsToLevels expands it into the files that exist, and ParseLevelXml reads one of
 * them. Paths stay without an extension until a file is looked up.
 */
#include "level/rules/LevelFiles.h"

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "frame/Log.h"

namespace level {

namespace {

// Exclusive, so parts run from 1 to 99.
constexpr int PartLimit = 100;

std::string FileOf(const std::string& path) {
    return path + ".xml";
}

}  // namespace

std::string GetPathToLevel(int number) {
    return fmt::format("Data/Levels/Level_{}", number);
}

std::string ChoosePathToLevel(std::string& pathToForceLoadLevel, int& forceLoadLevel, int currentLevelXml) {
    // Using a forced path leaves a forced number untouched for the next call.
    if (!pathToForceLoadLevel.empty()) return std::exchange(pathToForceLoadLevel, {});
    return GetPathToLevel(forceLoadLevel > 0 ? std::exchange(forceLoadLevel, -1) : currentLevelXml);
}

std::vector<std::string> ParsePathsToLevels(const std::string& basePath) {
    if (!Resources::Exists(FileOf(basePath))) return GetPathsToAdditionalLevels(basePath, 1, PartLimit);

    const std::string_view path = basePath;
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    const auto pieces = Split(path.substr(folder.size()), "_");
    // Level_7_2 gives part 2, so the search goes on from Level_7_3; Level_7 has two pieces and is
    // returned alone.
    const auto part = pieces.size() >= 3 ? ParseNumber<int>(pieces.back()) : std::nullopt;
    if (!part || *part >= PartLimit) return {basePath};

    auto paths = GetPathsToAdditionalLevels(fmt::format("{}{}_{}", folder, pieces[0], pieces[1]), *part + 1, PartLimit);
    paths.insert(paths.begin(), basePath);
    return paths;
}

std::vector<std::string> GetPathsToAdditionalLevels(const std::string& pathToLevel, int from, int to) {
    std::vector<std::string> paths;
    for (int part = from; part < to; ++part) {
        std::string path = fmt::format("{}_{}", pathToLevel, part);
        // A gap ends the list: with parts 1, 2 and 4, only 1 and 2 are found.
        if (!Resources::Exists(FileOf(path))) break;
        paths.push_back(std::move(path));
    }
    return paths;
}

std::optional<LevelXml> ParseLevelXml(const std::string& pathToLevel) {
    const auto text = Resources::Read(FileOf(pathToLevel));
    if (!text) return std::nullopt;
    frame::Log::Message("Load level {}", pathToLevel);
    return LevelXml::Parse(*text);
}

}  // namespace level
