/*
 * Activates a page's node before `OnOpen`, and deactivates it only after `OnClose`.
 */
#include "game/online/store/base_mod_store_view.h"

namespace plonx {

void BaseModStoreView::Open(const std::string& elementID) {
    GetNode().SetActive(true);
    OnOpen(elementID);
}

void BaseModStoreView::Close() {
    OnClose();
    GetNode().SetActive(false);
}

}  // namespace plonx
