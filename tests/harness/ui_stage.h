#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authored/screens/kit/widget_kit.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/common/the.h"
#include "game/input_ui/selection/selection_service.h"
#include "support/player.h"

namespace plonx {

/// Keeps the names of the outlined objects, and draws nothing.
struct RecordedOutlines final : ISelectionOutlines {
    std::set<std::string> Names;

    void SetupOutlines(const SelectedRoots& roots) override {
        for (const auto& root : roots) {
            Names.insert(root->GetNode().Name());
        }
    }
    void DisableCoupleOutlines(const SelectedRoots& roots) override {
        for (const auto& root : roots) {
            Names.erase(root ? root->GetNode().Name() : "");
        }
    }
};

/// The application's real services and one small scene, without the menus or a location, played by real fingers.
/// The scene has a location's input, a window host, and a camera at the origin that shows 108 pixels to the unit.
class UiStage : public testing::Test, public Object {
protected:
    using Builder = std::function<void(UiBuilder host)>;
    using Lines = std::vector<std::string>;

    static constexpr Vec2 Middle{960, 540};

    /// Builds the scene, with what the builder puts under its host, and lets it start.
    void Open(const Builder& build = {});

    template <class T>
    T& Service() const {
        return _scene->Services().Resolve<T>();
    }

    /// The first `T` of the scene, or the one on the node of that name.
    template <class T>
    T& Find(std::string_view name = {}) const {
        return name.empty() ? *_scene->FindComponent<T>(Inactive::Include)
                            : _host->FindDescendant(name)->RequireComponent<T>();
    }

    /// Makes every firing of the event add a line to the journal.
    template <class... Args>
    void Note(Event<Args...>& event, std::string line) {
        event.Subscribe(this, [this, line = std::move(line)] { _journal.push_back(line); });
    }

    template <class Signal>
    void Note(std::string line) {
        The::SignalBus().Subscribe<Signal>(this, [this, line = std::move(line)] { _journal.push_back(line); });
    }

    /// The lines since it was last asked.
    Lines Heard() { return std::exchange(_journal, {}); }

    Lines _journal;
    RecordedOutlines _outlines;
    Player _player{{.Start = [] {}}};
    Ref<Scene> _scene;
    Ref<Node> _host;
};

}  // namespace plonx
