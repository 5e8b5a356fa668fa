#pragma once

#include "game/functions_tools/panels/object_copy_extend_abstract_panel.h"

namespace plonx {

class CopyPasteFunctionHandler;

/// The arrows that put a copy of a whole object beside it.
class CopyPasteFunctionPanel final : public ObjectCopyExtendAbstractPanel {
public:
    void EnablePanel(std::shared_ptr<AbstractExpandObjectFunctionData> copyPasteFunctionData,
                     InteractableObject& invoker);

private:
    void Construct(Container& container) override;
    void ExtendButtonOnClickEvent(EnumDirection direction) override;
    /// A copy goes one size of the object away, so that much room must be free.
    Vec2 StepSize() const override;

    CopyPasteFunctionHandler* _copyPasteFunctionHandler = nullptr;
};

}  // namespace plonx
