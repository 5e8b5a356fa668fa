#pragma once

#include "game/functions_tools/panels/object_copy_extend_abstract_panel.h"

namespace plonx {

class ExtendFunctionHandler;

/// The arrows that add a piece to an object. They sit on one piece at a time.
class ExtendFunctionPanel final : public ObjectCopyExtendAbstractPanel {
public:
    void EnablePanel(std::shared_ptr<AbstractExpandObjectFunctionData> extendFunctionData, InteractableObject& invoker);

private:
    void Construct(Container& container) override;
    void ExtendButtonOnClickEvent(EnumDirection direction) override;
    void OnRemoveObject() override;
    /// The other pieces hang below the first one, and yet stand in its way.
    bool IsOwn(const Node& collider) const override;

    ExtendFunctionHandler* _extendFunctionHandler = nullptr;
};

}  // namespace plonx
