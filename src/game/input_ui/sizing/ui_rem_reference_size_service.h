#pragma once

#include "game/common/prelude.h"

namespace plonx {

class SupremeWindowsController;

/// The rem: the screen pixels of one reference length at the current scale of the interface.
class UIRemReferenceSizeService final : public Object {
public:
    /// The rem at a scale of 1.
    static constexpr float DefaultSize = 140;

    explicit UIRemReferenceSizeService(SupremeWindowsController& windows);

    Event<> OnReferenceValueChanged;

    float CurrentRealReferenceValue() const { return _currentRealReferenceValue; }

private:
    void OnCanvasScaleChanged(float scaleFactor);

    float _currentRealReferenceValue;
};

}  // namespace plonx
