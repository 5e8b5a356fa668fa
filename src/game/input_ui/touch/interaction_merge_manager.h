#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/common/prelude.h"

namespace plonx {

/// The gestures that an object function, a scenario or the tutorial has switched off.
enum class FunctionBlockersFlags {
    None = 0,
    BlockMoveTool = 1,
    BlockCameraMove = 2,
    BlockCameraZoom = 4,
    BlockRotation = 8,
    BlockMultiTouch = 16,
    BlockMultiSelect = 32,
};

constexpr FunctionBlockersFlags operator|(FunctionBlockersFlags a, FunctionBlockersFlags b) {
    return static_cast<FunctionBlockersFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// Where a location's gestures meet: each claims its code while it runs, and looks at the others' before it starts.
/// It only stores and reports; the rules of precedence are the gestures' own. Its events fire even without a change.
class InteractionMergeManager final : public Object {
public:
    enum class InteractionCode {
        CameraMovement = 0,
        CameraZoom = 1,
        ObjectRotation = 2,
        Following = 3,
        Selection = 4,
        DragAndDrop = 5,
        WeaponWorkflow = 6,
    };

    Event<InteractionCode> OnActionStarted;
    Event<InteractionCode> OnActionEnded;
    Event<FunctionBlockersFlags> OnFunctionBlockersChanged;

    /// Claims are not counted: one `EndAction` ends any number of them.
    void AddAction(InteractionCode code);
    void EndAction(InteractionCode code);
    /// Whether any of the codes is claimed.
    bool HasInteractionKeys(std::initializer_list<InteractionCode> codes) const;

    /// Replaces the flags, so the last writer wins.
    void SetFunctionBlock(FunctionBlockersFlags flags);
    /// Whether any of the flags is set.
    bool HasBlock(FunctionBlockersFlags flags) const;

private:
    /// One bit for each claimed code.
    std::uint32_t _providedInteraction = 0;
    FunctionBlockersFlags _functionBlockersFlags = FunctionBlockersFlags::None;
};

using InteractionCode = InteractionMergeManager::InteractionCode;

}  // namespace plonx
