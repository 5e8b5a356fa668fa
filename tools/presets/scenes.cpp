/*
 * Lays out the packaged scenes piece by piece, stacking each object on the measured top of the one
 * below. Time stands still while a Stage is being filled, so half-built towers do not fall; Settle
 * then lets the scene come to rest. Supports that must hold their place are frozen before that.
 */
#include "scenes.h"

#include "stage.h"

namespace plonx {
namespace {

using Prop = Stage::Prop;

/// Two legs and a floor across them. Returns the middle of that floor's top.
Vec2 AddStorey(Stage& stage, Vec2 foot, std::initializer_list<const char*> leg) {
    // A leg's pieces are listed from the bottom up. With the foot at x 0.75 the legs stand at 0.33
    // and 1.17. The floor takes the height of the second leg, which matches the first because both
    // use the same pieces.
    constexpr float HalfSpan = 0.42f;
    float height = 0;
    for (const float side : {-HalfSpan, HalfSpan}) {
        Vec2 top = foot + Vec2(side, 0);
        for (const char* piece : leg) {
            top = stage.Stand(piece, top).Top();
        }
        height = top.y;
    }
    return stage.Stand("long_plank", {foot.x, height}).Top();
}

void AddPyramid(Stage& stage, const char* id, Vec2 foot, int rows, float spacing) {
    for (int row = rows; row > 0; --row) {
        float top = 0;
        for (int i = 0; i < row; ++i) {
            // Four boxes at a spacing of 0.37 around x 6.7 stand at 6.145, 6.515, 6.885 and 7.255.
            top = stage.Stand(id, foot + Vec2((static_cast<float>((2 * i) - row + 1) / 2) * spacing, 0)).Top().y;
        }
        foot.y = top;
    }
}

}  // namespace

void SetUpDemolitionDay(Player& player) {
    Stage stage(player, "Meadow", {0, 1.35f}, 2.3f);

    const Vec2 tall{0.75f, 0};
    const Vec2 firstFloor = AddStorey(stage, tall, {"explosive_barrel", "crate"});
    // Goes between the legs, on the same foot as the storey. Stand does not look for free space,
    // so the span has to leave enough.
    stage.Stand("bomb", tall);
    const Vec2 secondFloor = AddStorey(stage, firstFloor, {"crate", "cardboard_box"});
    stage.Stand("television", firstFloor);
    stage.Stand("human_ragdoll", secondFloor - Vec2(0.15f, 0)).FacingLeft();
    stage.Stand("potted_flower", secondFloor + Vec2(0.4f, 0));

    const Vec2 low{2.1f, 0};
    const Vec2 porch = AddStorey(stage, low, {"oil_drum"});
    stage.Stand("bomb", low);
    const Vec2 roof = AddStorey(stage, porch, {"crate"});
    stage.Stand("watermelon", porch);
    stage.Stand("alien_ragdoll", roof + Vec2(0.3f, 0)).FacingLeft();
    stage.Stand("rubber_duck", stage.Stand("toy_block", roof - Vec2(0.3f, 0)).Top());

    const Prop mount = stage.Stand("brick", {-1.2f, 0}).Frozen();
    const Prop rifle = stage.Stand("rifle", mount.Top()).Frozen();
    stage.Join("Activation Wire", stage.Stand("activation_button", {-1.9f, 0}).Frozen(), rifle);
    stage.Stand("weight", {-2.4f, 0});
    stage.Stand("skeleton_ragdoll", {-2.85f, 0});
    stage.Settle(3);
}

void SetUpLavaCrossing(Player& player) {
    Stage stage(player, "Volcano", {2.9f, 1.3f}, 2.5f);

    const Prop bank = stage.Stand("concrete_block", {0.4f, 0}).Frozen();
    const Prop pier = stage.Stand("girder", {3.6f, 0.8f}).Frozen();
    // Runs from the bank's upper right corner to a point 0.45 left of the pier's middle, so that
    // the bridge spans the gap between the two.
    stage.Join("Rope Bridge", bank, bank.Bounds.Max - Vec2(0.06f), pier, pier.Top() - Vec2(0.45f, 0.06f));
    stage.Stand("human_ragdoll", bank.Top());
    stage.Stand("explosive_barrel", pier.Top() + Vec2(0.25f, 0));
    stage.Stand("alien_ragdoll", pier.Top() - Vec2(0.15f, 0)).FacingLeft();

    const Prop gantry = stage.Stand("steel_beam", {5.1f, 3}).Frozen();
    const Prop cradle = stage.Stand("long_plank", {5.1f, 1.3f});
    for (const float side : {-0.54f, 0.54f}) {
        // Equal offsets from both middles make the ropes hang upright, at x 4.56 and 5.64.
        stage.Join("Steel Rope", gantry, gantry.Middle() + Vec2(side, 0), cradle, cradle.Middle() + Vec2(side, 0));
    }
    stage.Stand("skeleton_ragdoll", cradle.Top()).FacingLeft();

    const Prop hook = stage.Stand("girder", {2, 3}).Frozen();
    const Prop weight = stage.Stand("weight", {2, 2.1f});
    stage.Join("Spring Hitch", hook, hook.Middle(), weight, weight.Top() - Vec2(0, 0.04f));
    // Time is stopped again after this, so the two objects below are saved at the height given to
    // Stand, without having fallen.
    stage.Settle(3);

    // A bridge is straight when it is loaded, and would be above whatever had sagged with it.
    stage.Stand("rubber_duck", {1.7f, 1});
    stage.Stand("suitcase", {2.2f, 1});
}

void SetUpRocketSled(Player& player) {
    Stage stage(player, "Snowy Peak", {3.6f, 1.6f}, 3.1f);

    constexpr float Middle = 0.6f;
    constexpr float AxleHeight = 0.19f;
    // Stand's clearance puts the underside at 0.117 instead of 0.105. The deck comes first so that
    // the taps below find it together with each wheel.
    const Prop deck = stage.Stand("steel_beam", {Middle, AxleHeight - 0.085f});
    for (const float side : {-0.5f, 0.5f}) {
        stage.Pin("Hinge Joint", stage.Stand("wheel", {Middle + side, 0}).Middle());
    }
    const Prop thruster = stage.Stand("thruster", {Middle - 0.95f, AxleHeight - 0.1f}, -90);
    stage.Join("Rigid Hitch", deck, deck.Middle() - Vec2(0.2f, 0), thruster, thruster.Middle());
    stage.Stand("human_ragdoll", deck.Top());

    AddPyramid(stage, "cardboard_box", {6.7f, 0}, 4, 0.37f);
    stage.Settle(3);
}

}  // namespace plonx
