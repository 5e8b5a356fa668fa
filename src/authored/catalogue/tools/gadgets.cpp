/*
 * Builds the button, the thruster and the gyroscope, and lists them as catalogue sheets. Each
 * builder first makes the body and its pictures, and ends with the component that runs the gadget,
 * which is handed the parts it works with. The thruster and the gyroscope share
 * AddRunningAnimation, which makes a machine of two states, off and on. Animated children are
 * addressed by name, so a child's name and the path in its channel have to agree.
 */
#include "authored/catalogue/tools/gadgets.h"

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "engine/animation/animator.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/common/presentation/state_sprite_changer.h"
#include "game/content/markers/tools_special_target.h"
#include "game/functions_tools/activation/activation_button.h"
#include "game/functions_tools/gadgets/gyroscope.h"
#include "game/functions_tools/gadgets/gyroscope_animation.h"
#include "game/functions_tools/gadgets/thruster.h"
#include "game/functions_tools/gadgets/thruster_animation.h"
#include "game/functions_tools/gadgets/thruster_repulsion_trigger.h"

namespace plonx {

namespace {

void IsSolidMetal(ObjectBuilder& gadget) {
    IsUnbreakable(gadget, wreckage::Sparks);
    Conducts(gadget);
}

// The cap slides on a joint tied to the button's body, so that body must exist before this is
// called.
SliderJoint& AddCap(ObjectBuilder& button) {
    constexpr float Travel = 0.04f;
    const Vec2 seat = button.At({0.5f, 1}) + Vec2(0, 0.015f);
    const ObjectBuilder cap = button.Limb("Cap", seat);
    cap.Sprite("machinery/button_cap", -1);
    cap.Box();

    // It has no physics part, so that freezing the button to a wall leaves the cap free.
    auto& body = cap.Add<Body>();
    body.SetMass(0.5f);
    // The cap's weight then neither helps nor hinders the motor, whichever way the button is
    // turned.
    body.SetGravityScale(0);

    auto& slider = cap.Add<SliderJoint>();
    slider.SetConnectedBody(&button.Get<Body>());
    slider.SetConnectedAnchor(seat);
    // At 90 degrees the axis points up, and the limits let the cap sink 0.04 from its seat but not
    // rise above it.
    slider.SetAxisAngle(90);
    slider.SetLimits({-Travel, 0});
    // The motor acts as the spring: it drives the cap back up at a speed of 0.5, and gives way to
    // a press of more than 12.
    slider.SetMotor({.Speed = 0.5f, .MaxForce = 12});
    slider.SetUsesMotor(true);
    return slider;
}

void BuildButton(ObjectBuilder& button) {
    auto& status = button.Add<StateSpriteChanger>();
    status.ControlSpriteRenderer = button.Sprite("machinery/button_base");
    status.Pairs = {{SpriteState::Activated, Sprite::Load("machinery/button_base_on")},
                    {SpriteState::Deactivated, Sprite::Load("machinery/button_base")}};
    button.BoxBody(materials::Metal);
    IsSolidMetal(button);

    auto& glow = button.Child("Glow", button.At({0.5f, 0.5f})).Sprite("effects/soft_dot", 1);
    glow.SetSize(Vec2(0.3f, 0.2f));
    glow.Color = Color::FromHex(0x7DFF6A).WithAlpha(0.55f);
    glow.Material = Material::Glowing();
    // Hidden until the button, which gets it as its PressedIndicator, is pressed.
    glow.GetNode().SetActive(false);

    auto& part = button.Add<ActivationButton>();
    part.SliderJoint = AddCap(button);
    part.PressedIndicator = glow;
    part.StatusSpriteChanger = status;
}

/// Plays a looping track while the gadget is on.
Animator& AddRunningAnimation(ObjectBuilder& gadget, float length, const AnimationChannel& channel, Curve values) {
    // The gyroscope's machine is switched by the thruster's parameter name too, so whatever drives
    // either animator has to set this same name.
    const char* isActive = ThrusterAnimation::ActivatedAnimationTrigger;
    // Read before values is moved into the running clip. The off state holds the first value, 1
    // for the nozzle and 0 for the rotor; without a track there, the part could stay where the
    // running clip left it.
    const Curve atRest{{0, values.Evaluate(0)}};
    const auto clip = [&](Curve curve) {
        return std::make_shared<AnimationClip>(length, true, std::vector<AnimationTrack>{{channel, std::move(curve)}});
    };
    auto& animator = gadget.Add<Animator>();
    animator.Machine = MakeAnimationMachine({{"Off", clip(atRest)}, {"On", clip(std::move(values))}},
                                            {{.To = "On", .When = {AnimationCondition::On(isActive)}, .BlendTime = 0},
                                             {.To = "Off", .When = {AnimationCondition::Off(isActive)}}});
    return animator;
}

// Particles live in the node's own space, so the flame follows the node it is on. At speeds of 2
// to 3 for 0.12 to 0.24 seconds they fly between 0.24 and 0.72, much the reach of the blast area,
// which is 0.6 deep.
void BuildFlame(Node& node) {
    auto& flame = node.AddComponent<ParticleSystem>();
    flame.Sprite = Sprite::Load("effects/dot");
    flame.Material = Material::Unlit();
    flame.SortingLayer = SortingLayer::Middle;
    flame.SortingOrder = -2;
    flame.Loop = true;
    flame.DestroyWhenDone = true;
    flame.WorldSpace = false;
    flame.Rate = 160;
    flame.Area = {0.06f, 0};
    flame.Direction = -90;
    flame.Spread = 10;
    flame.Speed = {2, 3};
    flame.Lifetime = {0.12f, 0.24f};
    flame.Size = {0.09f, 0.14f};
    flame.SizeOverLife = {{0, 0.8f}, {0.25f, 1}, {1, 0.1f}};
    flame.ColorOverLife = {
        {{0, Color::FromHex(0xFFF6C9)}, {0.3f, Color::FromHex(0xFFC93C)}, {0.8f, Color::FromHex(0xE5533D)}}};
}

ThrusterRepulsionTrigger& AddBlast(ObjectBuilder& thruster) {
    constexpr Vec2 Size{0.24f, 0.6f};
    // The centre lies half the height below the thruster's lower edge, so the top of the area
    // meets that edge.
    const ObjectBuilder blast = thruster.Child("Blast", thruster.At({0.5f, 0}) - Vec2(0, Size.y / 2));
    auto& area = blast.Add<BoxCollider>();
    area.SetSize(Size);
    area.SetTrigger(true);
    blast.Add<ToolsSpecialTarget>().BlockToolSpawn = true;
    return blast.Add<ThrusterRepulsionTrigger>();
}

void BuildThruster(ObjectBuilder& thruster) {
    thruster.BoxBody(materials::Metal.WithDensity(1800)).RigidbodyAngularDrag = 1;
    IsSolidMetal(thruster);
    thruster.Child("Nozzle").Sprite("machinery/thruster_nozzle", -1);

    auto& animation = thruster.Add<ThrusterAnimation>();
    // The nozzle swells to 1.08 and back within 0.1 seconds, ten times a second. The path names
    // the child added above.
    animation.Animator =
        AddRunningAnimation(thruster, 0.1f, {"Nozzle", AnimatedProperty::ScaleX}, {{0, 1}, {0.05f, 1.08f}, {0.1f, 1}});
    animation.ParticleSpawnPoint = thruster.Child("Exhaust", thruster.At({0.5f, 0.03f})).GetNode();
    animation.FlameParticlePrefab = Once([] { return MakeTemplate("ThrusterFlame", BuildFlame); });

    auto& part = thruster.Add<Thruster>();
    part.DefaultInitializationModel()->_pushForce = 5000;
    part.DefaultInitializationModel()->_repulsionForce = 1200;
    part.ThrusterAnimation = animation;
    part.ThrusterRepulsionTrigger = AddBlast(thruster);
}

void BuildGyroscope(ObjectBuilder& gyroscope) {
    auto& animation = gyroscope.Add<GyroscopeAnimation>();
    animation.DeactivatedSprite = gyroscope.Sprite("machinery/gyroscope_off");
    animation.ActivatedSprite = gyroscope.Child("Lit").Sprite("machinery/gyroscope_on");
    // The lit picture lies on a child of its own and starts switched off, as a new gyroscope does.
    animation.ActivatedSprite->SetEnabled(false);

    // Its push has no damping of its own: the flywheel's inertia and drag keep it from swinging up.
    gyroscope.BoxBody(materials::Metal.WithDensity(1500)).RigidbodyAngularDrag = 8;
    gyroscope.Get<Body>().SetInertiaFactor(12);
    IsSolidMetal(gyroscope);

    const ObjectBuilder gimbal = gyroscope.Child("Gimbal");
    animation.RollerSpriteList = {gimbal.Sprite("machinery/gyroscope_gimbal", 2)};
    gimbal.Child("Rotor").Sprite("machinery/gyroscope_rotor", 1);
    // A turn of 360 looks the same as 0, so the loop has no visible seam; at half a second each,
    // that makes two turns a second.
    animation.Animator =
        AddRunningAnimation(gyroscope, 0.5f, {"Gimbal/Rotor", AnimatedProperty::Rotation}, {{0, 0}, {0.5f, 360}});

    auto& part = gyroscope.Add<Gyroscope>();
    part.DefaultInitializationModel()->multiplier = 6;
    part.GyroscopeAnimation = animation;
}

}  // namespace

ObjectSheets Gadgets() {
    return {
        {.Id = "activation_button", .Name = "Activation Button", .Picture = "machinery/button", .Build = BuildButton},
        {.Id = "thruster", .Name = "Thruster", .Picture = "machinery/thruster", .Build = BuildThruster},
        {.Id = "gyroscope", .Name = "Gyroscope", .Picture = "machinery/gyroscope", .Build = BuildGyroscope},
    };
}

}  // namespace plonx
