#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

/// One finger from its landing to its lift, in screen pixels. Every event and every consumer of the finger shares
/// the record, and it is changed in place: whoever keeps it always reads where the finger is now.
class InputData {
public:
    explicit InputData(int id, Vec2 position = {}) : Id(id), _touchPosition(position) {}

    const int Id;
    /// The last move. It is not cleared while the finger rests.
    Vec2 MoveDelta;
    Event<const InputData&> OnPositionChanged;

    Vec2 TouchPosition() const { return _touchPosition; }
    void SetTouchPosition(Vec2 position) {
        _touchPosition = position;
        OnPositionChanged.Fire(*this);
    }

private:
    Vec2 _touchPosition;
};

using InputDataPtr = std::shared_ptr<InputData>;

}  // namespace plonx
