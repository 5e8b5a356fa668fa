/*
 * Builds a figure as a tree of hinge nodes, one for each bone, with the pictures hanging from the
 * hinges. Turning a hinge carries along its pictures and the bones below it, clothes included.
 */
#include "authored/screens/menu/marionette.h"

#include "authored/catalogue/living/ragdoll_figure.h"
#include "engine/animation/tween.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace plonx {

namespace {

/// Not every character has every picture.
void AddPicture(Node& hinge, const figure::Bone& bone, const std::string& art, Vec2 offset = {}) {
    if (!Sprite::Exists(art)) {
        return;
    }
    // Bones are measured in pixels, so a centre at (30, 50) with its hinge at (30, 70) gives (0,
    // -20) before the division.
    Node& picture = hinge.AddChild("Picture", (bone.Center + offset - bone.Hinge) / figure::PixelsPerUnit);
    picture.SetLocalRotation(bone.Rotation);
    auto& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite::Load(art));
    renderer.SortingOrder = bone.Depth;
}

}  // namespace

Marionette::Marionette(Node& parent, std::string_view art, Vec2 position)
    : _root(parent.AddChild(std::string(art), position)) {
    _root.AddComponent<SortingGroup>();
    for (const figure::Bone& bone : figure::Bones()) {
        const bool isHip = bone.Parent == BoneType::None;
        const Vec2 offset = isHip ? bone.Hinge : bone.Hinge - figure::BoneOf(bone.Parent).Hinge;
        // A parent must come before its children in Bones(), or `at` throws.
        Node& above = isHip ? _root : *_hinges.at(bone.Parent);
        Node& hinge = above.AddChild(std::string(bone.Art), offset / figure::PixelsPerUnit);
        _hinges[bone.Type] = &hinge;
        AddPicture(hinge, bone, fmt::format("characters/{}/{}", art, bone.Art));
    }
    const figure::Bone& head = figure::BoneOf(BoneType::HEAD_MID);
    AddPicture(*_hinges.at(head.Type), head, fmt::format("characters/{}/eyes", art), figure::EyesOnHead);
}

// Adds pictures and removes none, so garments pile up.
void Marionette::Wear(std::string_view garment) const {
    for (const figure::Bone& bone : figure::Bones()) {
        AddPicture(*_hinges.at(bone.Type), bone, fmt::format("clothes/{}/{}", garment, bone.Art));
    }
}

void Marionette::Turn(BoneType bone, float degrees) const {
    _hinges.at(bone)->SetLocalRotation(degrees);
}

void Marionette::Swing(BoneType bone, float from, float to, float seconds) const {
    // The tween starts from the current angle, so that is set first. From -10 to 10 in 2 seconds,
    // a full cycle takes 4.
    Turn(bone, from);
    TweenLocalRotation(*_hinges.at(bone), to, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

}  // namespace plonx
