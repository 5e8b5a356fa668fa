/*
 * Fits a finished figure with what it needs to burn and to be stained. Both functions walk the
 * bone controllers from the hip down and AddStainMasks reads their layers too, so the bones have
 * to be built first; AddBurning also looks for the animation controller under the root. Heat goes
 * to the root and to every bone found, whereas flames, smoke and stain masks go only to the few
 * bones chosen here.
 */
#include "authored/catalogue/living/ragdoll_exposure.h"

#include <algorithm>

#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/effects/fire.h"
#include "game/objects/decals/decals_special_target.h"
#include "game/objects/temperature/burning_on_temperature_changed.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/health/kil_ragdoll_on_burning_percent.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {
namespace {

using enum BoneType;

// A few bones stand for the rest, since a crowd pays for each of these many times over.
constexpr BoneType FlamingBones[] = {HEAD_TOP, CHEST_MID, HIP_MID, SHIN_FRONT, FOREARM_BACK};
constexpr BoneType StainedBones[] = {HEAD_MID, CHEST_MID, ABDOMEN_MID, HIP_MID};

constexpr Rect FlameArea{{-0.06f, -0.06f}, {0.06f, 0.06f}};
constexpr RandomRange FlameSize{0.12f, 0.22f};
// For each flaming bone, so the five of them make 40 flames a second on one figure.
constexpr float FlamesPerSecond = 8;

bool IsAmong(std::span<const BoneType> bones, const RagdollBoneController& bone) {
    return std::ranges::find(bones, bone.BoneType()) != bones.end();
}

// A kind without skin holds the shared transparent sprite in that layer, so comparing with it
// tells whether there is skin to see. The fallback is the skeleton; meat is not considered.
const SpriteRenderer& OutermostLayerOf(const RagdollBoneController& bone) {
    const SpriteRenderer& skin = *bone.GetRagdollBonePart(RagdollBonePartType::Skin)->spriteRenderer;
    return skin.Sprite() != TransparentBoneSprite()
               ? skin
               : *bone.GetRagdollBonePart(RagdollBonePartType::Skeleton)->spriteRenderer;
}

}  // namespace

void AddBurning(const ObjectBuilder& root, const ObjectBuilder& hip) {
    Conducts(root, fuels::Flesh);
    root.Add<KilRagdollOnBurningPercent>()._ragdollAnimationController =
        root.GetNode().GetComponentInChildren<RagdollAnimationController>();

    auto& burning = root.Add<BurningOnTemperatureChanged>();
    // Inactive nodes are asked for because Dress layers start out deactivated. The list is taken
    // once, so renderers added later are not in it.
    for (SpriteRenderer* sprite : hip.GetNode().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        burning._spriteRenderers.emplace_back(sprite);
    }
    for (const auto* bone : hip.GetNode().GetComponentsInChildren<RagdollBoneController>()) {
        // Stands before the test below, as bones without flames take heat too.
        Conducts(ObjectBuilder(bone->GetNode()), fuels::Flesh);
        if (!IsAmong(FlamingBones, *bone)) {
            continue;
        }
        ParticleSystem& flames = AddFlames(bone->GetNode(), FlameArea);
        flames.Size = FlameSize;
        flames.Rate = FlamesPerSecond;
        burning._burnParticles.emplace_back(flames);
        // Only flaming bones get this far: without the chest in FlamingBones there would be no
        // smoke either.
        if (bone->BoneType() == CHEST_MID) {
            AddSmoke(flames.GetNode(), FlameArea.Expanded(0.08f));
        }
    }
}

// Stains go on the sprite beside a collider, and a bone's layers lie below its node: so it gets an unseen one.
void AddStainMasks(const ObjectBuilder& hip) {
    for (const auto* bone : hip.GetNode().GetComponentsInChildren<RagdollBoneController>()) {
        if (!IsAmong(StainedBones, *bone)) {
            continue;
        }
        const ObjectBuilder limb(bone->GetNode());
        // Read from the renderer and not worked out from the bone's depth, because AddFace moves
        // the head's Dress layer above the top of the head.
        const int order = bone->GetRagdollBonePart(RagdollBonePartType::Dress)->spriteRenderer->SortingOrder;
        limb.Sprite(TransparentBoneSprite(), order).SetEnabled(false);
        auto& target = limb.Add<DecalsSpecialTarget>();
        target.OverrideSpriteMask = true;
        // The renderer added here has only a transparent picture, so the mask takes its shape from
        // the layer that shows.
        target.OverrideSprite = OutermostLayerOf(*bone).Sprite();
    }
}

}  // namespace plonx
