#pragma once

#include "game/functions_tools/joints/services/abstract_spawnable_tool_service.h"

namespace plonx {

/// Places a joint where a finger lands on an object, between that object and the background.
class AbstractSpawnableSimpleToolService : public AbstractSpawnableToolService {
public:
    using AbstractSpawnableToolService::AbstractSpawnableToolService;

protected:
    /// Makes the second point, at the first. One on the joint's own object stands for the background.
    virtual ConnectingToolPoint& SetEndPoint(const ConnectingToolPoint& start, Node& toolObject) const;

private:
    void OnPointerDownHandler(const InputData& finger, const IntersectionsData& intersections) final;
};

/// The same, but to a second object under the finger if there is one.
class AbstractSpawnableOverlapToolService : public AbstractSpawnableSimpleToolService {
public:
    using AbstractSpawnableSimpleToolService::AbstractSpawnableSimpleToolService;

private:
    ConnectingToolPoint& SetEndPoint(const ConnectingToolPoint& start, Node& toolObject) const final;
};

}  // namespace plonx
