/*
 * Gives tests of object functions a location where time stands still, with two ways to run a
 * function: Run() calls the executor directly and reports whether it ran, while Use() goes through
 * the menu by touch. Further helpers save and reload the scene, and find controls and resize
 * handles by their place on the screen. Those that act on the game mostly run two frames
 * afterwards, so that the result can be read at once.
 */
#pragma once

#include "authored/catalogue/functions/functions.h"
#include "engine/injection/signal_bus.h"
#include "engine/ui/ui_rect.h"
#include "game/common/signals.h"
#include "game/common/time/time_scale_service.h"
#include "game/functions_tools/composite/composite_object_parts_controller.h"
#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/panels/interactable_object_canvas.h"
#include "game/functions_tools/panels/resize_object_slider.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "harness/hud_test.h"

namespace plonx {

/// A paused location, in which functions are run as the menu runs them.
class FunctionBench : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Has to follow the base SetUp, which brings up the game that holds this service.
        Service<TimeScaleService>().SetTimeScale(0);
    }

    static ObjectFunctionsExecutorService& Executor() { return Service<ObjectFunctionsExecutorService>(); }
    static InteractableObject* Menu(ObjectController& object) { return object.FindSibling<InteractableObject>(); }

    bool Run(const FunctionDataPtr& function, ObjectController& object) {
        const bool ran = Executor().TryToExecuteFunction(function, Menu(object));
        Game.RunFrames(2);
        return ran;
    }

    /// The same by touch.
    void Use(std::string_view function, ObjectController& object) {
        Hud.Select(object);
        Hud.PressFunction(function);
    }

    static bool IsOn(const FunctionDataPtr& function, ObjectController& object) {
        return Executor().TryToGetFunctionActivatedState(function, Menu(object));
    }

    static bool Blocks(FunctionBlockersFlags flags) { return Service<InteractionMergeManager>().HasBlock(flags); }
    // Sends the signal of an empty click directly, with no touch involved.
    static void TapEmptySpace() { Service<SignalBus>().Fire<ObjectMenuSignals::OnEmptyClickSignal>(); }

    /// Returns the objects that are not part of another, paused again.
    std::vector<ObjectController*> SaveAndLoad() {
        Shortcuts.Save("Bench");
        Shortcuts.Load("Bench");
        // The pause is set again after the load, and the objects are looked up afresh. Tests
        // should go on with the returned pointers and not with those they held before.
        Service<TimeScaleService>().SetTimeScale(0);
        Game.RunFrames(2);
        return WholeObjects();
    }

    static std::vector<ObjectController*> WholeObjects() {
        std::vector<ObjectController*> objects = Scenes::FindComponents<ObjectController>();
        // A part of a larger object has a keeper that is not the root one, so only whole objects
        // are left.
        std::erase_if(objects, [](ObjectController* object) { return !object->Keeper()->IsRootKeeper(); });
        return objects;
    }

    /// The toolkit's control on the active node of that name which lies farthest in a direction of the screen.
    Vec2 Farthest(std::string_view name, Vec2 direction) const {
        std::optional<Vec2> farthest;
        for (const Player::Control& control : Game.Controls()) {
            // The first control of that name is taken as it is, and a later one replaces it only
            // if it lies strictly farther along the direction. For direction (1, 0) and points at
            // x = 100, 300 and 200, the one at 300 wins.
            if (control.Name == name && (!farthest || Dot(control.Point - *farthest, direction) > 0)) {
                farthest = control.Point;
            }
        }
        // Throws if no control has that name, so a missing button ends the test here.
        return farthest.value();
    }

    /// The middles of the resize handles that are shown, on the screen.
    static std::vector<Vec2> Handles() {
        std::vector<Vec2> points;
        for (const ResizeObjectSlider* slider : Scenes::FindComponents<ResizeObjectSlider>()) {
            points.push_back(slider->ImageRectTransform->WorldCenter());
        }
        return points;
    }

    void DragHandle(Vec2 side, Vec2 by) {
        const Vec2 center = Service<InteractableObjectCanvas>().BaseRectTransform->WorldCenter();
        // Picks the handle by its angle from the centre and not by its distance. For side (1, 0),
        // a handle offset by (50, 0) scores 1 and a corner at (80, 80) only about 0.71. At least
        // one handle must be shown, as max needs a range that is not empty.
        const Vec2 handle =
            std::ranges::max(Handles(), {}, [&](Vec2 it) { return Dot(Normalized(it - center), side); });
        Game.Drag(handle, handle + by);
    }

    void Press(std::string_view name, Vec2 side) {
        Game.Tap(Farthest(name, side));
        Game.RunFrames(2);
    }

    std::ptrdiff_t CountOf(std::string_view name) const {
        return std::ranges::count(Game.Controls(), name, &Player::Control::Name);
    }

    static std::vector<Ref<ObjectController>> PiecesOf(ObjectController& object) {
        // Meant for composite objects, as it reads the list kept by their parts controller.
        return PartOf<CompositeObjectPartsController>(object).Parts();
    }

    static int TrackedCount() { return Service<ObjectTracker>().CurrentObjectsAmount(); }
};

}  // namespace plonx
