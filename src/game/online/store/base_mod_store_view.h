#pragma once

#include <string>

#include "game/common/prelude.h"

namespace plonx {

/// A page of the mod store's window. Exactly one is shown at a time.
class BaseModStoreView : public Component {
public:
    /// Shows the page, then lets it fill itself for the element, which may be empty.
    void Open(const std::string& elementID);
    /// Lets the page let go of what it shows, then hides it.
    void Close();

protected:
    virtual void OnOpen(const std::string& /*elementID*/) {}
    virtual void OnClose() {}
};

}  // namespace plonx
