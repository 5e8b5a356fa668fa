/*
 * Gives the decals of one target extra behaviour, as its flags ask: a mirrored twin, hiding along
 * with an object, and a random shift when the animated sprite changes. Decals come in through
 * ApplyDecal and the mask through ApplySpriteMask; Control lists the decals that OnSwitched and
 * RandomizeDecals later work on. A decal that arrives while neither flag tested in Control is set
 * is not listed, so setting one later does not reach it.
 */
#include "game/objects/decals/decals_special_target.h"

#include "engine/core/random.h"
#include "engine/injection/container.h"
#include "engine/render/renderers/sprite_mask.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/decals/decal.h"
#include "game/objects/decals/decals_service.h"
#include "game/objects/object_controller.h"

namespace plonx {

void DecalsSpecialTarget::Validate() {
    FillFromNode(TargetObjectController);
}

void DecalsSpecialTarget::ApplyDecal(SpriteRenderer& decal) {
    Control(decal.GetNode());
    // With both flags on there is still one twin, mirrored through the origin: (3, 2) gives (-3,
    // -2).
    if (MirrorDecalsHorizontally || MirrorDecalsVertically) {
        AddTwin(decal);
    }
}

void DecalsSpecialTarget::ApplySpriteMask(SpriteMask& spriteMask) {
    if (OverrideSpriteMask) {
        spriteMask.Sprite = OverrideSprite;
    }
    if (AnimateSpriteMask) {
        _cachedSpriteMask = spriteMask;
        AnimatedSpriteRenderer->OnSpriteChanged.Resubscribe(this, &DecalsSpecialTarget::OnSpriteChanged);
    }
}

void DecalsSpecialTarget::RandomizeDecals() {
    for (const ControlledDecal& decal : _controlledDecals) {
        if (decal.Node) {
            // Counted from the stored base and not from the current position, so the shifts do not
            // add up.
            decal.Node->SetLocalPosition(decal.BasePosition + Random::InsideUnitCircle() * AnimatedRandomSize);
        }
    }
}

void DecalsSpecialTarget::Construct(Container& container) {
    container.Fill(_decalsService);
}

void DecalsSpecialTarget::Awake() {
    BaseObjectComponent::Awake();
    if (HideDecalsWhileControllerDisabled) {
        TargetObjectController->OnSelfEnabledStateChanged.Subscribe(this, &DecalsSpecialTarget::OnSwitched);
    }
}

void DecalsSpecialTarget::Control(Node& decal) {
    if (UseAnimatedRandomPosition || HideDecalsWhileControllerDisabled) {
        std::erase_if(_controlledDecals, [](const ControlledDecal& controlled) { return !controlled.Node; });
        _controlledDecals.push_back({decal, decal.LocalPosition()});
    }
    if (HideDecalsWhileControllerDisabled) {
        // OnSwitched reports changes only, so a decal that arrives while the object is off must be
        // hidden here.
        decal.SetActive(TargetObjectController->Enabled());
    }
}

void DecalsSpecialTarget::AddTwin(const SpriteRenderer& source) {
    const Node& original = source.GetNode();
    auto& decal = original.RequireComponent<Decal>();
    const TemplatePtr prefab = _decalsService->GetDecalPrefab(decal.Id);
    if (!prefab) {
        return;
    }
    Node& twin = Instantiate(prefab, *original.Parent());
    const Vec2 mirror{MirrorDecalsHorizontally ? -1 : 1, MirrorDecalsVertically ? -1 : 1};
    twin.SetLocalPosition(original.LocalPosition() * mirror);
    twin.SetLocalZ(original.LocalZ());
    twin.SetLocalRotation(original.LocalRotation());
    twin.SetLocalScale(original.LocalScale());

    auto& renderer = twin.RequireComponent<SpriteRenderer>();
    // Copied, since Decal::UpdateSortingLayer would call ApplyDecal again and make a twin of the
    // twin.
    renderer.SortingLayer = source.SortingLayer;
    renderer.SortingOrder = source.SortingOrder;
    // The flips cross the axes of the mirroring, so that the twin does not look like a reflection.
    renderer.FlipY = source.FlipY != MirrorDecalsHorizontally;
    // Unequal works as exclusive or: with only MirrorDecalsHorizontally on and an unflipped
    // source, FlipY is true and FlipX false.
    renderer.FlipX = source.FlipX != MirrorDecalsVertically;

    decal.Twin = twin;
    // Comes last, because Control records the position as the base of later shifts.
    Control(twin);
}

void DecalsSpecialTarget::OnSwitched(ObjectController& /*object*/, bool isOn) {
    for (const ControlledDecal& decal : _controlledDecals) {
        if (decal.Node) {
            decal.Node->SetActive(isOn);
        }
    }
}

void DecalsSpecialTarget::OnSpriteChanged(SpriteRenderer& renderer) {
    _cachedSpriteMask->Sprite = renderer.Sprite();
    if (UseAnimatedRandomPosition) {
        RandomizeDecals();
    }
}

}  // namespace plonx
