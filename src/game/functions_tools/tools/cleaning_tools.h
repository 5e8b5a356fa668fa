/*
 * Gives each clearing tool a handler that removes its kind of object as soon as the tool is
 * chosen, without waiting for a finger. The record class given as `T` ties a handler to its tool:
 * `Enable` accepts only such a record and then runs `OnToolActivated`, where the handler makes a
 * single call to the shared destruction service. Choosing the tool again runs the removal again.
 */
#pragma once

#include "game/functions_tools/tools/object_tool_service.h"
#include "game/functions_tools/tools/tool_data.h"
#include "game/objects/catalogue/object_identification.h"
#include "game/objects/lifecycle/object_destruction_service.h"

namespace plonx {

/// The base of the tools that remove objects at the moment they are chosen.
template <class T>
class AbstractCleaningToolHandler : public AbstractObjectFunctionToolHandler<T> {
public:
    AbstractCleaningToolHandler(SignalBus& signalBus, Camera& sceneCamera, ObjectDestructionService& destructionService)
        : AbstractObjectFunctionToolHandler<T>(signalBus, sceneCamera), _destructionService(destructionService) {}

protected:
    // Derived handlers reach the service through this; the field is private.
    ObjectDestructionService& Destruction() const { return _destructionService; }

private:
    // Borrowed, not owned, so the service must outlive the handler.
    ObjectDestructionService& _destructionService;
};

/// Empties the location.
class ClearAllObjectsToolFunctionHandler final : public AbstractCleaningToolHandler<ClearAllObjectsFunctionToolData> {
public:
    using AbstractCleaningToolHandler::AbstractCleaningToolHandler;

private:
    // Takes no account of type or state, unlike the handlers below.
    void OnToolActivated() override { Destruction().DestroyAllObjects(); }
};

/// Removes the dead characters.
class ClearDeadRagdollsFunctionToolHandler final
    : public AbstractCleaningToolHandler<ClearDeadRagdollsFunctionToolData> {
public:
    using AbstractCleaningToolHandler::AbstractCleaningToolHandler;

private:
    // The flag names the state to remove, not the one to spare: false takes the dead.
    void OnToolActivated() override { Destruction().DestroyRagdollsByIsAliveStatus(false); }
};

/// Removes the living characters.
class ClearLivingRagdollsFunctionToolHandler final
    : public AbstractCleaningToolHandler<ClearLivingRagdollsFunctionToolData> {
public:
    using AbstractCleaningToolHandler::AbstractCleaningToolHandler;

private:
    void OnToolActivated() override { Destruction().DestroyRagdollsByIsAliveStatus(true); }
};

/// Removes the pieces of broken objects.
class ClearObjectPartsFunctionToolHandler final : public AbstractCleaningToolHandler<ClearObjectPartsFunctionToolData> {
public:
    using AbstractCleaningToolHandler::AbstractCleaningToolHandler;

private:
    void OnToolActivated() override { Destruction().DestroyAllObjectsOfType(ObjectType::ObjectPart); }
};

/// Removes every joint: ropes and wires, and nails too.
class ClearWiresFunctionToolHandler final : public AbstractCleaningToolHandler<ClearWiresFunctionToolData> {
public:
    using AbstractCleaningToolHandler::AbstractCleaningToolHandler;

private:
    // Selection is by catalogue type alone, so anything else listed as `ObjectType::Tool` goes
    // too.
    void OnToolActivated() override { Destruction().DestroyAllObjectsOfType(ObjectType::Tool); }
};

}  // namespace plonx
