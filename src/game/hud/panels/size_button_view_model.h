#pragma once

#include <string>

#include "engine/render/textures/sprite.h"
#include "game/input_ui/widgets/base_view_model.h"

namespace plonx {

/// Whether a list shows wide cells with names or square ones, and the title of that list.
class SizeButtonViewModel final : public BaseViewModel {
public:
    const SpritePtr FullSprite;
    const SpritePtr ShortSprite;

    SizeButtonViewModel(SpritePtr fullSprite, SpritePtr shortSprite)
        : FullSprite(std::move(fullSprite)), ShortSprite(std::move(shortSprite)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    bool IsFullSize() const { return _isFullSize; }
    void SetIsFullSize(bool isFullSize);
    const SpritePtr& Sprite() const { return _isFullSize ? FullSprite : ShortSprite; }

private:
    std::string _text;
    bool _isFullSize = true;
};

using SizeModelPtr = std::shared_ptr<SizeButtonViewModel>;

/// The base of the models whose widgets follow a list's size. It passes each change of the size on as its own.
class SizedViewModel : public BaseViewModel {
public:
    const SizeModelPtr SizeButtonViewModel;

    bool IsFullSize() const { return SizeButtonViewModel->IsFullSize(); }

protected:
    explicit SizedViewModel(SizeModelPtr sizeButtonViewModel);

    void Relay(BaseViewModel& source);
};

/// Whether what is dragged out of the library is mirrored.
class FlipButtonViewModel final : public SizedViewModel {
public:
    explicit FlipButtonViewModel(SizeModelPtr sizeButtonViewModel) : SizedViewModel(std::move(sizeButtonViewModel)) {}

    bool IsFlip() const { return _isFlip; }
    void SetIsFlip(bool isFlip);

    /// Whether flipping is offered. A change is not announced, but withdrawing the offer ends the flip.
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);

private:
    bool _isFlip = false;
    bool _isEnabled = false;
};

using FlipModelPtr = std::shared_ptr<FlipButtonViewModel>;

}  // namespace plonx
