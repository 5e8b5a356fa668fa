/*
 * Holds what a derived visualizer needs to draw a joint: the record, the two points and their
 * distance at the start. `Initialize` has to run before any accessor is used, and it ends by
 * handing control to `OnInitialized`. The accessors dereference without a check, so later code
 * tests `HasPoints` first.
 */
#pragma once

#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/functions_tools/joints/spawnable_tool_data.h"

namespace plonx {

/// Shows a drawn joint between its two points.
class AbstractConnectingToolVisualizer : public Component {
public:
    void Initialize(std::shared_ptr<const SpawnableConnectingToolData> spawnableToolData,
                    ConnectingToolPoint& startPoint, ConnectingToolPoint& endPoint, float startDistanceBetweenPoints) {
        _toolData = std::move(spawnableToolData);
        _startPoint = startPoint;
        _endPoint = endPoint;
        _startDistanceBetweenPoints = startDistanceBetweenPoints;
        // Called last, so that the derived class can already use all the accessors.
        OnInitialized();
    }

protected:
    virtual void OnInitialized() = 0;

    /// What follows may be used only while this holds.
    bool HasPoints() const { return _startPoint && _endPoint; }
    const SpawnableConnectingToolData& ToolData() const { return *_toolData; }
    const ConnectingToolPoint& From() const { return *_startPoint; }
    const ConnectingToolPoint& To() const { return *_endPoint; }
    float StartDistanceBetweenPoints() const { return _startDistanceBetweenPoints; }

private:
    std::shared_ptr<const SpawnableConnectingToolData> _toolData;
    Ref<ConnectingToolPoint> _startPoint;
    Ref<ConnectingToolPoint> _endPoint;
    // Not updated when the points move, so it can be compared with their present distance.
    float _startDistanceBetweenPoints = 0;
};

}  // namespace plonx
