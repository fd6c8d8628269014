/*
 * Turns an amount and its maximum into a percentage text and a row of lit cells. Show and ShowFuel
 * share ShowWith and differ in the cell rule they pass and in fuel being held at zero or above.
 */
#include "level/hud/condition_gauge.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/ui/text.h"

namespace rumbler::gauge {

// Products before the division keep whole-number health exact: 105 of 1500 is 7%, never 6.
std::string PercentText(float number, float max) {
    if (max <= 0) return "0%";
    return std::to_string(static_cast<int>(std::floor(number * 100 / max))) + "%";
}

// Multiplied out instead of divided: with 10 cells, 750 of 1500 lights k while 7500 ≥ k × 1500, so
// cells 0 to 5.
bool CellShown(int k, int cells, float number, float max) {
    if (max <= 0) return k == 0;
    return number * static_cast<float>(cells) >= static_cast<float>(k) * max;
}

// The strict comparison drops the cell at the exact boundary: the same 750 of 1500 lights cells 0
// to 4.
bool FuelCellShown(int k, int cells, float number, float max) {
    if (max <= 0) return false;
    return number * static_cast<float>(cells) > static_cast<float>(k) * max;
}

namespace {

using CellRule = bool (*)(int, int, float, float);

void ShowWith(CellRule shownBy, GameObject* cellRow, Text* text, float number, float max) {
    if (text) text->text = PercentText(number, max);
    if (!cellRow) return;
    const auto& cells = cellRow->transform().children();
    const int count = static_cast<int>(cells.size());
    for (int k = 0; k < count; ++k) {
        GameObject& cell = *cells[static_cast<size_t>(k)];
        const bool shown = shownBy(k, count, number, max);
        // The gauges are refreshed each frame, so only cells whose state changes are switched.
        if (cell.activeSelf() != shown) cell.SetActive(shown);
    }
}

}  // namespace

void Show(GameObject* cellRow, Text* text, float number, float max) {
    ShowWith(CellShown, cellRow, text, number, max);
}

void ShowFuel(GameObject* cellRow, Text* text, float number, float max) {
    // Without the lower bound, -0.5 of 100 would be rounded down to "-1%".
    ShowWith(FuelCellShown, cellRow, text, std::max(number, 0.f), max);
}

}  // namespace rumbler::gauge
