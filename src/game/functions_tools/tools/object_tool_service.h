#pragma once

#include <typeinfo>

#include "engine/injection/signal_bus.h"
#include "engine/render/camera.h"
#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/functions_tools/tools/tool_action_data.h"

namespace plonx {

/// Carries out one kind of tool. Bind it `As<IObjectToolService>`, and the tools manager switches it on and off.
class IObjectToolService {
public:
    /// The tool has done something that can be undone.
    Event<const ToolActionPtr&> OnToolActionPerformed;

    virtual ~IObjectToolService() = default;

    /// The exact class of the records that it serves.
    virtual const std::type_info& SupportedToolType() const = 0;

    /// A record of another class is ignored.
    virtual void Enable(const ToolDataPtr& toolData) = 0;
    virtual void Disable() = 0;
};

/// The base of the service for records of class `T`. It may listen to fingers all the time, and ignore them while off.
template <class T>
class AbstractObjectToolService : public Object, public IObjectToolService {
public:
    AbstractObjectToolService(SignalBus& signalBus, Camera& sceneCamera)
        : _signalBus(signalBus), _sceneCamera(sceneCamera) {}

    bool IsEnabled() const { return _isEnabled; }

    /// The record with which it was last enabled.
    const std::shared_ptr<T>& CachedData() const { return _cachedData; }

    const std::type_info& SupportedToolType() const override { return typeid(T); }

    void Enable(const ToolDataPtr& toolData) override {
        if (auto data = std::dynamic_pointer_cast<T>(toolData)) {
            _cachedData = std::move(data);
            _isEnabled = true;
            OnToolActivated();
        }
    }

    void Disable() override { _isEnabled = false; }

    Vec2 TransformTouchToInWorldVector2(Vec2 touchPosition) const { return _sceneCamera->ScreenToWorld(touchPosition); }

protected:
    /// Runs at every switching on.
    virtual void OnToolActivated() {}

    SignalBus& Signals() const { return _signalBus; }

private:
    SignalBus& _signalBus;
    Ref<Camera> _sceneCamera;
    std::shared_ptr<T> _cachedData;
    bool _isEnabled = false;
};

/// The base of the tools that do all their work at the moment they are chosen.
template <class T>
class AbstractObjectFunctionToolHandler : public AbstractObjectToolService<T> {
public:
    using AbstractObjectToolService<T>::AbstractObjectToolService;
};

}  // namespace plonx
