/*
 * Draws a square grid from line objects, one vertical and one horizontal for each multiple of the
 * spacing. A real change of spacing destroys the lines and builds them again. Colour and width are
 * applied to the lines that exist and remembered for those built later.
 */
#include "game/locations/grid/location_grid.h"

#include "engine/render/renderers/line_renderer.h"
#include "engine/storage/preferences.h"

namespace plonx {

namespace {

/// Spacings that differ by no more than this look the same. A finer one than this would be all lines.
constexpr float StepTolerance = 0.01f;

}  // namespace

void LocationGrid::ChangeStep(float newStep) {
    // Compared with the spacing in use, so this must come before the assignments below.
    const bool hasChanged = std::abs(newStep - _graphicalStep) > StepTolerance;
    _step = newStep;
    _graphicalStep = newStep;
    if (hasChanged) {
        CreateGrid();
    }
}

void LocationGrid::ChangeColor(Color color) {
    _cachedColor = color;
    for (const auto& line : _lineRenderers) {
        line->StartColor = color;
        line->EndColor = color;
    }
}

void LocationGrid::UpdateLineWidth() {
    _overridesWidth = true;
    for (const auto& line : _lineRenderers) {
        line->Width = _lineWidth;
    }
}

int LocationGrid::AmountVerticalLines() const {
    // Rounds up, so the grid may reach past the location: a spacing of 10 gives 15 cells, or 150
    // units for a size of 145. The test also prevents a division by zero.
    return _graphicalStep >= StepTolerance ? CeilToInt(LocationSize.x / _graphicalStep) : 0;
}

void LocationGrid::CreateGrid() {
    for (const auto& line : _lineRenderers) {
        line->GetNode().Destroy();
    }
    _lineRenderers.clear();

    // The spacing so far is only the default for when no preference is stored. `_step` is not
    // touched.
    _graphicalStep = Preferences::GetFloat(StepPreference, _graphicalStep);
    const int cells = AmountVerticalLines();
    if (cells == 0) {
        return;
    }
    // With a spacing of 10 and a width of 0.75, the lines run from 0.375 to 149.625.
    const float start = _lineWidth / 2;
    const float end = _graphicalStep * static_cast<float>(cells) - start;
    for (int i = 0; i <= cells; ++i) {
        const float at = _graphicalStep * static_cast<float>(i);
        AddLine({at, start}, {at, end});
        AddLine({start, at}, {end, at});
    }
    ChangeColor(_cachedColor);
}

void LocationGrid::AddLine(Vec2 from, Vec2 to) {
    auto& line = Instantiate(_reference, GetNode()).RequireComponent<LineRenderer>();
    line.UseWorldSpace = false;
    line.Points = {from, to};
    if (_overridesWidth) {
        line.Width = _lineWidth;
    }
    _lineRenderers.emplace_back(line);
}

}  // namespace plonx
