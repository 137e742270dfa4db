#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/Vocabulary.h"

/// For tools that make content. Folders lie below the player's data folder; a leading "Assets/" is dropped.
namespace frame::EditorToolsFunctions {

/// One pixel.
Sprite GetTextureByColor(Color color);
Sprite GetTextureGreen(bool selected);
Sprite GetTextureRed(bool selected);
Sprite GetTextureGray(bool selected);

std::string NormalizePath(std::string value);
std::string GetDirectoryName(std::string path);
/// From the first "Assets" on; unchanged without one.
std::string ConvertToLocalProjectPath(const std::string& path);
/// What follows "Resources/", without the extension.
std::string ConvertPathToResourceFolder(const std::string& path);

void CreatePathIfNeeded(const std::string& path);
/// Sorted; empty when there is no such folder.
std::vector<std::string> GetFolderNames(const std::string& path);
std::vector<std::string> GetFileNames(const std::string& path);

}  // namespace frame::EditorToolsFunctions
