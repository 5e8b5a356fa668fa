/*
 * Describes the characters as catalogue sheets and builds a ragdoll from such a description. A
 * RagdollKind holds what differs between them; SheetOf wraps it in a sheet whose Build calls
 * BuildRagdoll. A figure has two skeletons: the puppet, which clips turn, and the physical bones,
 * for which BuildBones is given the puppet and returns the hip. Parts for the whole figure sit on
 * the root, while those that must travel with the body sit on the hip, the chest or another bone.
 * The order in BuildRagdoll matters, since later steps look up nodes and components that earlier
 * ones added.
 */
#include "authored/catalogue/living/ragdolls.h"

#include <algorithm>

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/equipment/armoury.h"
#include "authored/catalogue/equipment/wardrobe.h"
#include "authored/catalogue/living/ragdoll_animations.h"
#include "authored/catalogue/living/ragdoll_bones.h"
#include "authored/catalogue/living/ragdoll_exposure.h"
#include "authored/catalogue/living/ragdoll_puppet.h"
#include "engine/animation/animator.h"
#include "engine/render/lights/light.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/markers/pierceable_tool.h"
#include "game/content/seats/ragdoll_placement_controller.h"
#include "game/content/seats/ragdoll_placement_ghost_controller.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_data_initializer.h"
#include "game/functions_tools/names/object_name_container.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/colors/override_object_color_controller.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_tags.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/object_collisions_detector.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/teams/enemy_team_detector.h"
#include "game/objects/teams/team_member.h"
#include "game/objects/teams/team_member_flag.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ground_tracker.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/balance/ragdoll_physics_switches.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/erosion/sprite_dissolve_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/health/ragdoll_protection_layers_controller.h"
#include "game/ragdolls/joystick/joystic_ragdoll_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/ragdolls/sprites/bone_sprites_controller.h"
#include "game/ragdolls/syringes/syrings_effect_controller.h"

namespace plonx {
namespace {

using enum RagdollBonePartType;

// For a kind of toughness 1, such as the human. The alien gets 240 * 1.6 = 384 and the skeleton
// 240 * 0.7 = 168.
constexpr float HitPoints = 240;

void AddHealth(const ObjectBuilder& root, const RagdollKind& kind) {
    root.Add<RagdollHealthController>().DefaultInitializationModel()->InitialHealth = HitPoints * kind.Toughness;

    auto& armour = root.Add<RagdollProtectionLayersController>();
    // The three layers below are listed for every kind; what a kind lacks is told by this list
    // instead, which holds Skin and Meat for the skeleton and is empty for the human and the
    // alien.
    armour.removedBonePartTypes = kind.RemovedLayers;
    armour._protectionLayerDatas = {
        {{.InitialArmorValue = 20, .InitialCoverageValue = 0.05f, .InitialMaxReduceValue = 0.02f}, Skeleton},
        {{.InitialArmorValue = 30, .InitialCoverageValue = 0.08f, .InitialMaxReduceValue = 0.04f}, Meat},
        {{.InitialArmorValue = 15, .InitialCoverageValue = 0.04f, .InitialMaxReduceValue = 0.02f}, Skin},
    };
}

void AddEquipment(const ObjectBuilder& root, const RagdollKind& kind) {
    auto& equipment = root.Add<RagdollEquipmentController>();
    equipment.WeaponContainers = Armoury();
    equipment.BoneSpriteDataContainers = Wardrobe();

    RagdollEquipmentControllerInitModel& settings = *equipment.DefaultInitializationModel();
    settings.DropVector = Vec2(0.35f, 1);
    settings.DropForce = 2.6f;
    settings.DropAngularForce = 2.5f;
    // A fresh container for each ragdoll built, filled from the kind just below. A kind without
    // clothes still gets a container, an empty one, and not a null pointer.
    settings.DefaultBoneSpriteDataContainer = std::make_shared<BoneSpriteDataContainer>();
    for (const std::string_view garment : kind.Clothes) {
        settings.DefaultBoneSpriteDataContainer->BoneSpriteDatas.push_back(GarmentOf(garment));
    }
}

void AddPuppet(const ObjectBuilder& puppetRoot) {
    // The nodes come first, because clips and the joystick address them by path.
    puppet::Build(puppetRoot.GetNode());
    puppetRoot.Add<Animator>().Machine = RagdollAnimationMachine();
    auto& animation = puppetRoot.Add<RagdollAnimationController>();
    animation.animationLibrary = RagdollAnimations();
    animation.DefaultInitializationModel()->idleAnimationReference.animationContainer =
        RagdollAnimation(RagdollAnimationId::Idle);
}

// Finds a physical bone by name, so it works only once BuildBones has made the skeleton. The
// search starts at the hip because the puppet under the root has nodes of the same names.
ObjectBuilder BoneBelow(const ObjectBuilder& hip, BoneType bone) {
    return ObjectBuilder(*Ref(hip.GetNode().FindDescendant(NameOf(bone))));
}

// The two points are opposite corners of a box that starts at the bone and reaches down. For the
// hip it is 0.1 wide and 0.48 deep, for a foot 0.08 wide and 0.05 deep.
void AddGroundTracker(const ObjectBuilder& bone, float halfWidth, float depth) {
    bone.Add<TrackerInteractingLayers>();
    auto& tracker = bone.Add<GroundTracker>();
    tracker.offsetPointA = {-halfWidth, 0};
    tracker.offsetPointB = {halfWidth, -depth};
}

void AddStance(const ObjectBuilder& hip) {
    AddGroundTracker(hip, 0.05f, 0.48f);
    // A figure that stands astride a gap has nothing under its hip.
    AddGroundTracker(BoneBelow(hip, BoneType::FOOT_FRONT), 0.04f, 0.05f);
    AddGroundTracker(BoneBelow(hip, BoneType::FOOT_BACK), 0.04f, 0.05f);

    auto& stance = hip.Add<RagdollHipController>();
    stance.scalePow = 1;
    stance.newPositionStepSpeed = 13;
    stance.raycastDistance = 0.54f;
    stance.stepLength = 0.15f;
    stance.stepHeight = 0.42f;
}

/// The sticks of the joystick window walk it and aim its front arm.
void AddJoystick(const ObjectBuilder& root, const ObjectBuilder& puppetRoot) {
    using enum RagdollAnimationId;
    auto& joystick = root.Add<JoysticRagdollController>();
    // Stronger than the balance of a ragdoll left to itself, so that a walker keeps its feet.
    joystick._rotateBalanceForce = 1400;
    joystick._changeAngelSpeed = 240;
    joystick._minMaxRecoil = {3, 8};
    // These lookups use the paths that the puppet was built by, so AddPuppet has to run before.
    // Turning the pivot aims the whole front arm; the recoil bones lie below the hand, so moving
    // them leaves the hand's own angle alone.
    Node& puppet = puppetRoot.GetNode();
    joystick._rotationBone = puppet.Find(puppet::FrontArmPath());
    joystick._recoilBones = {puppet.Find(puppet::PathOf(BoneType::UPPERARM_FRONT)),
                             puppet.Find(puppet::PathOf(BoneType::FOREARM_FRONT))};
    // The machine chooses the armed form of each by itself.
    joystick._idleRagdollAnimationContainer = RagdollAnimation(Idle);
    joystick._idleWeaponRagdollAnimationContainer = RagdollAnimation(Idle);
    joystick._walkAnimationContainer = RagdollAnimation(Walk);
    joystick._walkWithWeaponAnimationContainer = RagdollAnimation(Walk);
    joystick._crouchWithWeaponAnimationContainer = RagdollAnimation(CrouchWalk);
    joystick._crouchIdleAnimationContainer = RagdollAnimation(Crouch);
    joystick._jumpAnimationContainer = RagdollAnimation(Jump);
}

/// Dropped on a vehicle, the ragdoll takes its seat.
void AddSeating(const ObjectBuilder& hip) {
    constexpr Vec2 SearchBox{1.2f, 1.6f};
    hip.Add<ObjectCollisionsDetector>();
    hip.Add<RagdollPlacementController>()._searchBox = SearchBox;
    hip.Add<RagdollPlacementGhostController>();
}

// Membership belongs to the root, but the flag and the lookout hang from the chest, so that they
// stay with the body when it falls or is thrown.
void AddTeam(const ObjectBuilder& root, const ObjectBuilder& chest) {
    constexpr int OverTheFigure = 1000;
    chest.GetNode().SetTag(tags::CharacterTeamMarker);
    const ObjectBuilder flag = chest.Child("TeamFlag", {0.05f, 0.5f});
    flag.Sprite("characters/team_flag", OverTheFigure);
    flag.Add<IgnoreOverrideObjectCollorTag>();
    root.Add<TeamMember>().Flag = flag.Add<TeamMemberFlag>();

    // It looks seldom and not far: in a heap, every search meets the bones of everybody in reach.
    const ObjectBuilder lookout = chest.Child("Lookout");
    // A detector of its own, so that searching once a second does not slow the one that AddSeating
    // put on the hip.
    lookout.Add<ObjectCollisionsDetector>()._searchingFrequencySec = 1;
    lookout.Add<EnemyTeamDetector>()._searchingRadius = 0.3f;
}

// The glow of a firefly shot comes from the chest, so that it travels with the figure.
void AddSyringeEffects(const ObjectBuilder& root, const ObjectBuilder& chest) {
    constexpr Color FireflyGlow = Color::FromHex(0xC8F560);
    auto& glow = chest.Child("FireflyGlow").Add<PointLight>();
    glow.Color = FireflyGlow;
    glow.Intensity = 1.4f;
    glow.InnerRadius = 0.25f;
    glow.OuterRadius = 1.8f;
    // Off until the effect controller, which holds the light, turns it on; a new ragdoll would
    // glow otherwise.
    glow.SetEnabled(false);
    root.Add<SyringsEffectController>()._fireflyEffect = glow;
    // Blades stick in any bone: they look for this among the parts of the whole figure.
    root.Add<PierceableTool>();
}

// Works from the outside in: parts of the whole, then the puppet, then the bones, then whatever
// needs a bone. New steps that use the hip or BoneBelow belong after BuildBones, and those that
// use the puppet's nodes after AddPuppet.
void BuildRagdoll(const ObjectBuilder& root, const RagdollKind& kind) {
    root.GetNode().SetLayer(GameObjectPhysicsLayer::Ragdoll);
    root.Add<ObjectCollisionsController>();
    root.Add<ObjectRenderLayersController>();
    // Kept for the hip's position saver, which is added further down and refers to it.
    auto& scale = root.Add<ObjectScaleController>();
    root.Add<InteractableObject>();
    // The id that SheetOf puts on the sheet also finds the entry here, so the two cannot drift
    // apart.
    root.Add<ObjectDataInitializer>().objectData = CatalogueEntry(kind.Id);
    AddHealth(root, kind);
    root.Add<RagdollFlipper>();
    root.Add<BoneSpritesController>();
    // In this order: dressing a loaded ragdoll would close the wounds that it had been given back.
    AddEquipment(root, kind);
    root.Add<SpriteDissolveController>();

    const ObjectBuilder puppetRoot = root.Child("Puppet");
    AddPuppet(puppetRoot);

    const ObjectBuilder hip = BuildBones(root, puppetRoot.GetNode(), kind);
    AddStance(hip);
    AddSeating(hip);
    hip.Add<CameraFollowTarget>();
    hip.Add<ObjectOnScaleChangedPositionSaver>().ObjectScaleController = scale;
    // The hip's physics controller stands for the whole figure here and in the switches below, so
    // the hip must have it by now.
    root.Controller().ObjectsPhysicsController = hip.Get<ObjectsPhysicsController>();
    root.Add<RagdollPhysicsSwitches>().Hip = hip.Get<ObjectsPhysicsController>();
    auto& balancer = root.Add<RagdollBalancerController>();
    balancer.rootTransform = hip.GetNode();
    balancer.balancerForce = 600;
    AddBurning(root, hip);
    AddStainMasks(hip);
    // Comes after the balancer, which it refers to, and hangs 0.2 above the head bone's own
    // origin.
    BoneBelow(hip, BoneType::HEAD_MID).Child("Name", {0, 0.2f}).Add<ObjectNameContainer>()._ragdoll = balancer;
    AddTeam(root, BoneBelow(hip, BoneType::CHEST_MID));
    AddJoystick(root, puppetRoot);
    AddSyringeEffects(root, BoneBelow(hip, BoneType::CHEST_MID));
}

// The builder can run long after this returns, so it captures the kind by value. Art and Clothes
// are views, though, and a copy does not keep their text alive: it has to be string literals, as
// in RagdollSheets, or something else that lasts as long.
ObjectSheet SheetOf(const RagdollKind& kind) {
    return {
        .Id = kind.Id,
        .Name = kind.Name,
        .Picture = fmt::format("characters/{}", kind.Art),
        .Build = [kind](ObjectBuilder& root) { BuildRagdoll(root, kind); },
        .Type = ObjectType::Character,
        .Controller = AddController<RagdollController>,
        .IsBare = true,
    };
}

}  // namespace

bool RagdollKind::Lacks(RagdollBonePartType layer) const {
    return std::ranges::find(RemovedLayers, layer) != RemovedLayers.end();
}

// What a kind leaves out falls back to the defaults of RagdollKind: the human has toughness 1, and
// neither the human nor the alien loses a layer.
ObjectSheets RagdollSheets() {
    return {
        SheetOf({.Id = "human_ragdoll", .Name = "Human", .Art = "human", .Clothes = {"t_shirt", "jeans", "sneakers"}}),
        SheetOf({.Id = "alien_ragdoll",
                 .Name = "Alien",
                 .Art = "alien",
                 .Toughness = 1.6f,
                 .Clothes = {"space_trousers", "space_boots"}}),
        SheetOf({.Id = "skeleton_ragdoll",
                 .Name = "Skeleton",
                 .Art = "skeleton",
                 .Toughness = 0.7f,
                 .RemovedLayers = {Skin, Meat},
                 .Clothes = {"top_hat"}}),
    };
}

}  // namespace plonx
