#pragma once

#include "engine/storage/date_time.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/hud/game_gui.h"
#include "game/objects/object_controller.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/service/save_service.h"
#include "harness/location_test.h"
#include "support/hud_player.h"

namespace plonx {

/// The real game in its default location, with a finger on its HUD.
class HudTest : public LocationTest {
protected:
    /// A point of the screen with only sky behind it.
    static constexpr Vec2 EmptySky{1300, 800};

    /// Saves the roots as a construction of the player's, as the save panel does, and lets its files land.
    void SaveConstruction(const std::string& name, std::vector<Ref<Component>> roots) {
        const auto meta = std::make_shared<ModMeta>();
        meta->Name = name;
        meta->LastModificationTime = DateTime::Now();
        Game.Await(Service<SaveService>().SaveToCustomConstructions(meta, std::move(roots)));
        Game.Wait(1);
    }

    static GameGUI& Gui() { return HudPlayer::Gui(); }

    /// The first `T` of the location, active or not.
    template <class T>
    static T& Find() {
        return *Ref<T>(Scenes::Active().FindComponent<T>(Inactive::Include));
    }

    /// The active texts at and below a component's node.
    static std::vector<std::string> TextsOf(const Component& widget) {
        std::vector<std::string> texts;
        for (const UiText* text : widget.GetNode().GetComponentsInChildren<UiText>()) {
            texts.push_back(text->Text());
        }
        return texts;
    }

    static float LocalY(const Component& widget) { return widget.GetNode().LocalPosition().y; }
    static std::size_t ObjectCount() { return GameShortcuts::Objects().size(); }

    static bool IsOutlined(const ObjectController& object) {
        const auto* outline = object.GetNode().GetComponentInChildren<ObjectOutline>(Inactive::Include);
        return outline && outline->IsOutlineEnabled();
    }

    /// An object that has come to rest on the ground.
    ObjectController& Place(const std::string& item, float x) {
        ObjectController& object = Spawn(item, {x, 0.5f});
        Game.Wait(1);
        return object;
    }

    Vec2 PointOn(const ObjectController& object) const { return Game.ToScreen(object.GetNode().Position()); }

    /// Taps, and waits for what slides or fades in answer.
    template <class Target>
    void Choose(Target target) {
        Game.Tap(target);
        Game.Wait(0.7f);
    }

    HudPlayer Hud{Game};
};

}  // namespace plonx
