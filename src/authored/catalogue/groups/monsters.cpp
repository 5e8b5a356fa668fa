/*
 * Builds a hopping, biting box and a funnel of wind, and lists them after the sheets that
 * CreatureSheets returns. Each builder first gives its object a body and colliders, then adds its
 * zones and effects, and hands them to the controller that runs it. The controllers are given
 * existing components, so a part has to be made before the line that wires it in. Corners of boxes
 * and zones are fractions of the object's picture, so a value below 0 or above 1 lies outside it.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/effects/emitters.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/living/animals.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/content/props/jumping_prop.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/behaviours/object_stabilizer.h"
#include "game/objects/geometry/object_scale_controller.h"

namespace plonx {
namespace {

constexpr float LidOpen = 38;

// Both keys hold the same angle, so the clip is a still pose and not a movement. The swing of the
// lid comes from the blend between two such poses. The track finds its target by the name "Lid",
// which must match the child made in BuildChomper.
AnimationClipPtr LidClip(float degrees) {
    return std::make_shared<AnimationClip>(
        AnimationClip{.Length = 0.1f,
                      .Loops = false,
                      .Tracks = {{{"Lid", AnimatedProperty::Rotation}, Curve{{0, degrees}, {0.1f, degrees}}}}});
}

// Opening blends over 0.06 and closing over 0.1, so the bite snaps open faster than it shuts.
// Neither transition names a starting state.
AnimationMachinePtr ChomperMachine() {
    return Once([] {
        return MakeAnimationMachine({{.Name = "Idle", .Clip = LidClip(0)}, {.Name = "Bite", .Clip = LidClip(LidOpen)}},
                                    {{.To = "Bite", .When = {AnimationCondition::On("Bite")}, .BlendTime = 0.06f},
                                     {.To = "Idle", .When = {AnimationCondition::On("Idle")}, .BlendTime = 0.1f}});
    });
}

/// A toothy box that hops about, lasers what is ahead and heats it, and bites whoever comes near.
void BuildChomper(ObjectBuilder& chomper) {
    chomper.Body(materials::Plastic.WithDensity(700)).RigidbodyAngularDrag = 1;
    chomper.Box({{0.05f, 0.02f}, {0.95f, 0.63f}});
    HasHealth(chomper, 300, toughness::Hard);
    Burns(chomper, fuels::Plastic);
    Breaks(chomper, wreckage::Confetti);

    const ObjectBuilder lid = chomper.Child("Lid", chomper.At({0.06f, 0.62f}));
    // The pivot sits near a corner of the lid's picture, so turning the node swings the lid like a
    // hinge and does not spin it about its middle.
    lid.Sprite(Sprite::Load("monsters/chomper_lid")->WithPivot({0.04f, 0.125f}), 1);
    auto& animator = chomper.Add<Animator>();
    animator.Machine = ChomperMachine();

    ParticleSystem& laser =
        AddEmitter(chomper.GetNode(), "Laser", "effects/soft_dot", chomper.AreaAt({{0.8f, 0.3f}, {0.82f, 0.32f}}));
    laser.Loop = true;
    laser.Rate = 60;
    laser.Direction = 0;
    laser.Spread = 2;
    laser.Speed = {7, 8};
    // With speeds of 7 to 8, a particle covers about 1.75 to 2 units before it dies, so this and
    // Speed together set the visible length of the beam.
    laser.Lifetime = 0.25f;
    laser.Size = {0.05f, 0.07f};
    laser.Stretch = 0.03f;
    laser.StartColor = Color::FromHex(0xE5533D);
    laser.OtherStartColor = Color::FromHex(0xFFC93C);

    Heats(chomper, {{1, 0.05f}, {4.5f, 0.7f}}, 260, 80);
    auto& audio = chomper.Add<AudioSource>();
    audio.SetClip(AudioClip::Load("creatures/bite"));
    // The zone reaches past the box on both sides, from -0.04 to 1.04 against 0.05 to 0.95, so a
    // body touching either side is already inside it.
    chomper.Zone("Mouth", {{-0.04f, 0}, {1.04f, 0.85f}});

    chomper.Add<ObjectStabilizer>()._rigidbody = chomper.Get<Body>();
    chomper.Get<ObjectStabilizer>()._force = 2;
    auto& prop = chomper.Add<SkibidiToiletController>();
    prop._animator = animator;
    prop._audioSource = audio;
    prop._laserParticles = laser;
    // The zone is looked up by name, so this has to stay after the Heats call.
    prop._temperatureTrigger = chomper.GetNode().Find("HeatZone");
    prop.jumpForce = 40;
    prop.sideJumpForce = 16;
}

/// A funnel of wind that stands on a narrow foot.
void BuildTornado(ObjectBuilder& tornado) {
    // The foot is only 0.09 of the picture wide and lies left of the middle, so frozen rotation is
    // what keeps the funnel upright.
    tornado.Body(materials::Stone.WithDensity(9000)).RigidbodyConstraints = BodyConstraints::FreezeRotation;
    tornado.Box({{0.32f, 0}, {0.41f, 0.05f}});
    IsUnbreakable(tornado, wreckage::Grit);
    // What it carries shows through the wind.
    tornado.Get<SpriteRenderer>().Color = Color{1, 1, 1, 0.8f};
    const ObjectBuilder funnel = tornado.Zone("Funnel", {{0.05f, 0.04f}, {0.95f, 0.96f}});
    auto& wind = funnel.Add<TornadoController>();
    wind._scaleController = tornado.Get<ObjectScaleController>();
    // A crate rises out of the top of the funnel, and lighter things are flung high.
    wind._pullForce = 150;
    wind._upwardForce = 120;
    wind._rotationSpeed = 180;
}

}  // namespace

ObjectSheets MonstersObjects() {
    ObjectSheets sheets = CreatureSheets();
    const ObjectSheets props{
        {"chomper", "Chomper", "monsters/chomper", BuildChomper},
        {"tornado", "Tornado", "monsters/tornado", BuildTornado},
    };
    sheets.insert(sheets.end(), props.begin(), props.end());
    return sheets;
}

}  // namespace plonx
