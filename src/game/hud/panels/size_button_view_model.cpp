/*
 * Holds the size, title and flip state behind the panels' buttons, and passes notices of a shared
 * size model on to the models that depend on it.
 */
#include "game/hud/panels/size_button_view_model.h"

#include <utility>

namespace plonx {

void SizeButtonViewModel::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        OnPropertyChanged("Text");
    }
}

void SizeButtonViewModel::SetIsFullSize(bool isFullSize) {
    if (std::exchange(_isFullSize, isFullSize) != isFullSize) {
        OnPropertyChanged("IsFullSize");
    }
}

SizedViewModel::SizedViewModel(SizeModelPtr sizeButtonViewModel) : SizeButtonViewModel(std::move(sizeButtonViewModel)) {
    Relay(*SizeButtonViewModel);
}

void SizedViewModel::Relay(BaseViewModel& source) {
    // Each notice of the source, also one about its title, goes out under this one name, so
    // listeners should read the state anew.
    source.PropertyChanged.Subscribe(this, [this] { OnPropertyChanged("SizeButtonViewModel_PropertyChanged"); });
}

void FlipButtonViewModel::SetIsFlip(bool isFlip) {
    if (std::exchange(_isFlip, isFlip) != isFlip) {
        OnPropertyChanged("IsFlip");
    }
}

void FlipButtonViewModel::SetIsEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) {
        // `_isEnabled` is already false when this sends its notice, so a view that refreshes on it
        // sees both new values.
        SetIsFlip(false);
    }
}

}  // namespace plonx
