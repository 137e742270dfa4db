#pragma once

// What the developer panel's buttons do to the game.
namespace devtools::cheats {

void WinLevel();
/// Without reporting a loss.
void OpenNoMovesDialog();

void ToggleCheatMode();
void ToggleDebugConsole();
void ToggleFpsCounter();
void ToggleBanner();
void ToggleSkipAdvertising();

// Each of these restarts the game.
void RemoveAllLocationObjects();
void RemoveAllFlags();
void RemoveSaves();
/// Does nothing for a location that does not exist.
void LoadLocation(int farmId, int locationId);

}  // namespace devtools::cheats
