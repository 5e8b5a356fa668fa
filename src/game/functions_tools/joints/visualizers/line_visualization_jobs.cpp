#include "game/functions_tools/joints/visualizers/line_visualization_jobs.h"

#include <algorithm>

namespace plonx {

namespace {

float SmoothValue(float x) {
    return 1 - (1 - x) * (1 - x);
}

/// How much of the sag the point at an index gets.
float SagWeight(float index, float peak, float last) {
    if (index == 0) {
        return 0;
    }
    return SmoothValue(index <= peak ? index / peak : 1 - (index - peak) / (last - peak));
}

}  // namespace

void ConnectingToolStaticLineVisualizationJob::Execute(std::span<Vec2> points) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = Mix(Start, End, static_cast<float>(i) / static_cast<float>(points.size() - 1));
    }
}

void ConnectingToolAnimatedLineVisualizationJob::Execute(std::span<Vec2> points) const {
    ConnectingToolStaticLineVisualizationJob{Start, End}.Execute(points);
    const float length = startDistanceBetweenPoints;
    if (length <= 0) {
        return;
    }
    const float slack = length - Distance(Start, End);
    const float lowestShare = ((Start.y - End.y) / length + 1) / 2;
    const auto last = static_cast<float>(points.size() - 1);
    const float peak = std::floor(Clamp01(lowestShare) * last);
    // Ends far apart on a very short rope would sag it beyond any number: such a rope is drawn straight.
    if (!IsFinite(slack * lowestShare)) {
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].y -= SagWeight(static_cast<float>(i), peak, last) * slack * lowestShare;
    }
}

}  // namespace plonx
