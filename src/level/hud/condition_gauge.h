#pragma once
#include <string>

namespace rumbler {

class GameObject;
class Text;

// The HUD's gauges, vehicle condition and fuel: each a percentage text and a row of cells.
namespace gauge {

// "99%" for 1499 of 1500: the integer part of the share in percent.
std::string PercentText(float number, float max);
// Cell k of `cells` shows while share × cells ≥ k, so cell 0 always shows.
bool CellShown(int k, int cells, float number, float max);
// Fuel cell k of `cells` shows while share × cells > k: an empty tank shows no cell, any fuel at
// least one, so a child sees at a glance whether there is fuel.
bool FuelCellShown(int k, int cells, float number, float max);
// Applies both to the text and to the children of `cellRow` (either may be missing).
void Show(GameObject* cellRow, Text* text, float number, float max);
// The same for the fuel gauge; fuel run a little below zero reads as empty.
void ShowFuel(GameObject* cellRow, Text* text, float number, float max);

}  // namespace gauge
}  // namespace rumbler
