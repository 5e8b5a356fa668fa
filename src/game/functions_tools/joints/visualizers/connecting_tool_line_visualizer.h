#pragma once

#include "engine/core/jobs.h"
#include "game/functions_tools/joints/visualizers/abstract_line_visualizer.h"

namespace plonx {

/// The usual line: straight, or sagging by its slack. A job works its shape out whenever an end has moved.
class ConnectingToolLineVisualizer final : public AbstractLineVisualizer {
public:
    /// Below this speed the steps are too rare for the collider to wait for them.
    static constexpr float MinTimeScaleToForceUpdateCollider = 0.01f;

private:
    /// The input and the result of the job, which is all that it touches.
    struct Shaping {
        Vec2 Start;
        Vec2 End;
        float Length = 0;
        bool Sags = false;
        std::vector<Vec2> Points;

        void Execute();
    };

    void OnInitialized() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    void TakeShape();
    void ScheduleShaping();

    std::shared_ptr<Shaping> _shaping;
    Job _job;
    bool _awaitsShape = false;
    std::vector<Vec2> _ropePoints;
    std::vector<Vec2> _simplifiedColliderPoints;
};

}  // namespace plonx
