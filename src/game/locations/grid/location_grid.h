#pragma once

#include <string>
#include <vector>

#include "game/common/prelude.h"

namespace engine {
class LineRenderer;
}

namespace plonx {

/// One spacing of the grid that the player can choose.
struct GridSteps {
    std::string Name;
    /// In world units; 0 or less is no grid.
    float Value = 0;
};

/// The spacings, in the order in which they are offered.
struct LocationGridStepsSettings {
    std::vector<GridSteps> Steps;
};

/// A square grid of lines, from its node's origin towards +x and +y.
class LocationGrid final : public Component {
public:
    static constexpr Vec2 LocationSize{145, 145};
    /// The preference that holds the spacing which the player chose last. It wins over any other when lines are built.
    static constexpr const char* StepPreference = "GridStepValue";

    /// One line, with a `LineRenderer` on its root.
    TemplatePtr _reference;
    float _step = 1;
    /// The spacing that the lines are built with.
    float _graphicalStep = 1;
    /// The ends of the lines are set in by half of this.
    float _lineWidth = 0.75f;

    void Enable() { GetNode().SetActive(true); }
    void Disable() { GetNode().SetActive(false); }
    bool IsEnabled() const { return GetNode().IsActiveSelf(); }

    /// The spacing that was last given to `ChangeStep`, and the authored one before that.
    float Step() const { return _step; }
    void ChangeStep(float newStep);
    void ChangeColor(Color color);
    /// For authoring: makes the lines, now and later, `_lineWidth` wide.
    void UpdateLineWidth();

    /// The number of cells each way, which is one less than that of the lines; 0 without a spacing.
    int AmountVerticalLines() const;
    int AmountHorizontalLines() const { return AmountVerticalLines(); }

private:
    void Start() override { CreateGrid(); }
    void CreateGrid();
    void AddLine(Vec2 from, Vec2 to);

    std::vector<Ref<LineRenderer>> _lineRenderers;
    Color _cachedColor{0.5f, 0.5f, 0.5f, 1};
    bool _overridesWidth = false;
};

}  // namespace plonx
