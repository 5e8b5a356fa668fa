/*
 * Draws a line whose shape is worked out by a job when an end moves. OnInitialized shapes it
 * directly; afterwards LateUpdate collects a finished shape, schedules the next and draws the
 * latest points, while FixedUpdate lays the simplified points on the collider. The job writes into
 * _shaping, so the contents are read or changed only once it is done.
 */
#include "game/functions_tools/joints/visualizers/connecting_tool_line_visualizer.h"

#include "engine/core/polyline.h"
#include "game/functions_tools/joints/visualizers/line_visualization_jobs.h"

namespace plonx {

void ConnectingToolLineVisualizer::Shaping::Execute() {
    if (Sags) {
        ConnectingToolAnimatedLineVisualizationJob{Start, End, Length}.Execute(Points);
    } else {
        ConnectingToolStaticLineVisualizationJob{Start, End}.Execute(Points);
    }
}

// A job that is still running keeps the buffer that it was given.
void ConnectingToolLineVisualizer::OnInitialized() {
    _shaping = std::make_shared<Shaping>(From().GetDrawPosition(), To().GetDrawPosition(), StartDistanceBetweenPoints(),
                                         ToolData().Animate, std::vector<Vec2>(PrepareLine()));
    _job = {};
    _shaping->Execute();
    TakeShape();
    DrawRope(_ropePoints);
    UpdateCollider(_simplifiedColliderPoints);
}

void ConnectingToolLineVisualizer::LateUpdate() {
    if (!HasPoints()) {
        return;
    }
    // While a job runs, the previous shape is drawn, and DrawRope still pins it to the current
    // ends.
    if (_job.IsDone()) {
        if (_awaitsShape) {
            _job.Complete();
            TakeShape();
        }
        ScheduleShaping();
    }
    DrawRope(_ropePoints);
    if (Time::Scale() < MinTimeScaleToForceUpdateCollider) {
        UpdateCollider(_simplifiedColliderPoints);
    }
}

void ConnectingToolLineVisualizer::FixedUpdate() {
    UpdateCollider(_simplifiedColliderPoints);
}

void ConnectingToolLineVisualizer::TakeShape() {
    _awaitsShape = false;
    _ropePoints = _shaping->Points;
    SimplifyPolyline(_ropePoints, ToolData().ColliderSimplifyTolerance, _simplifiedColliderPoints);
}

void ConnectingToolLineVisualizer::ScheduleShaping() {
    const Vec2 start = From().GetDrawPosition();
    const Vec2 end = To().GetDrawPosition();
    // These are the ends of the latest shaping, so a line at rest schedules nothing.
    if (start == _shaping->Start && end == _shaping->End) {
        return;
    }
    _shaping->Start = start;
    _shaping->End = end;
    // The lambda copies the shared pointer, so the buffer lives on even if this component goes
    // first.
    _job = Job::Schedule([shaping = _shaping] { shaping->Execute(); });
    _awaitsShape = true;
}

}  // namespace plonx
