#include "game/content/lights/glow_light.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/geometry/spawnable_object_bounds.h"

namespace plonx {

namespace {

/// How far the light reaches beyond the object, in world units.
constexpr float Reach = 1;

float Inverse(float scale) {
    return scale == 0 ? 1 : 1 / scale;
}

}  // namespace

const SavedType<GlowLightRuntimeModel> GlowLightRuntimeModelType("GlowLightRuntimeModel");

void GlowLightRuntimeModel::Members(Archive& saved) {
    saved("isActive", isActive);
    saved("Color", Color);
}

void GlowLight::SetIsActive(bool isActive) {
    EditState().isActive = isActive;
    _glowLight->SetEnabled(isActive);
}

void GlowLight::SetGlovColor(const Color& color) {
    EditState().Color = Color32::From(color);
    _glowLight->Color = color;
}

void GlowLight::ApplyModels() {
    Follow(Ref(GetNode().GetComponentInParent<BaseComponentsKeeper>())->GetRoot());
    Unstretch();
    UpdateRenderers();
    SetIsActive(RuntimeModel()->isActive);
    SetGlovColor(RuntimeModel()->Color.ToColor());
}

void GlowLight::Follow(BaseComponentsKeeper& rootKeeper) {
    if (_rootKeeper) {
        _rootKeeper->OnChildKeepersCountChanged.Unsubscribe(this);
    }
    _rootKeeper = rootKeeper;
    rootKeeper.OnChildKeepersCountChanged.Subscribe(this, &GlowLight::UpdateRenderers);
}

void GlowLight::Unstretch() {
    const Vec3 scale = _rootKeeper->GetNode().LossyScale();
    _unstretchedScale = scale;
    GetNode().SetLocalScale({Inverse(scale.x), Inverse(scale.y), Inverse(scale.z)});
}

// A resize, and a load, which gives the object its saved scale only after its parts are made, would stretch the light.
void GlowLight::LateUpdate() {
    if (_rootKeeper && _rootKeeper->GetNode().LossyScale() != _unstretchedScale) {
        Unstretch();
        UpdateRenderers();
    }
}

Task<> GlowLight::UpdateRenderers() {
    co_await NextFrame();
    if (!_rootKeeper) {
        co_return;
    }
    const Node& root = _rootKeeper->GetNode();
    const auto found = root.GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    const std::vector<Ref<SpriteRenderer>> renderers(found.begin(), found.end());
    // Measured from where the light hangs: a character's hangs on its hip, which travels far from its root.
    const Node& holder = GetNode().Parent() ? *GetNode().Parent() : root;
    Rect box = SpawnableObjectBounds::GetObjectBoundsBySpriteRenderers(holder, renderers).Local.Expanded(Reach);
    if (!IsFinite(box.Size())) {
        co_return;
    }
    // The measure keeps to the holder's turn alone, while a flipped character mirrors the light too.
    if (GetNode().LocalToWorld().Determinant() < 0) {
        box = {{-box.Max.x, box.Min.y}, {-box.Min.x, box.Max.y}};
    }
    _glowLight->ShapePath = {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}};
}

}  // namespace plonx
