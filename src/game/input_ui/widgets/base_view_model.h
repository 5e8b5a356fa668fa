#pragma once

#include <string_view>

#include "game/common/prelude.h"

namespace plonx {

/// The base of data that tells the widgets which show it when it changes.
class BaseViewModel : public Object {
public:
    Event<BaseViewModel&, std::string_view> PropertyChanged;

    void OnPropertyChanged(std::string_view name) { PropertyChanged.Fire(*this, name); }
};

}  // namespace plonx
