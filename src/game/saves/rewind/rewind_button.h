#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace plonx {

class RewindService;

/// Starts a rewind, stops it when pressed again, and is lit while one runs.
class RewindButton final : public Component {
public:
    Ref<UiImage> rewindButtonActiveBg;
    Ref<UiButton> rewindButton;

    void StartRewind();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnRewindingStatusUpdated(bool status);

    Ref<RewindService> _rewindService;
};

}  // namespace plonx
