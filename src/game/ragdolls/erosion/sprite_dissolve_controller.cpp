/*
 * Packs the layers' pictures into one alpha atlas, erodes it where hits land and hands each layer
 * its rectangle as a mask. A hit only changes the working pixels and wakes the fixed hook; the
 * next fixed step uploads them and passes them to the model as a shared, constant list. Restoring
 * runs the other way, from the model's list to the atlas. The atlas is laid out on first need, and
 * whatever changes a picture must drop it, since the rectangles follow the pictures' sizes.
 */
#include "game/ragdolls/erosion/sprite_dissolve_controller.h"

#include <algorithm>
#include <span>

#include "game/ragdolls/erosion/sprite_dissolve.h"
#include "game/ragdolls/erosion/sprite_dissolve_job.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {
namespace {

const SavedType<SpriteDissolveControllerInitModel> InitModelType(
    "Kestrin.PLONX.Game.Ragdolls.SpriteDissolveControllerInitModel");
const SavedType<SpriteDissolveControllerRuntimeModel> RuntimeModelType(
    "Kestrin.PLONX.Game.Ragdolls.SpriteDissolveControllerRuntimeModel");

constexpr std::uint8_t Opaque = 255;

PixelSize AtlasSizeOf(const Sprite& picture) {
    const Vec2 size = picture.Size() * SpriteDissolveController::AtlasPixelsPerUnit;
    // A picture of 0.5 by 1.2 units takes 80 by 192 pixels. The floor of one pixel keeps a sliver
    // from getting an empty rectangle, in whose rows `Upload` could find no minimum.
    return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
}

/// Calls `visit(index, length)` for each row of the area.
template <class Visit>
void ForEachRow(PixelRect area, int atlasWidth, Visit visit) {
    // With an atlas 64 wide, an area at X 4, Y 2 that is 3 wide starts at index 2 * 64 + 4 = 132,
    // and its next row at 196.
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        visit(static_cast<std::size_t>(y) * atlasWidth + area.X, static_cast<std::size_t>(area.Width));
    }
}

}  // namespace

void SpriteDissolveControllerRuntimeModel::Members(Archive& saved) {
    saved("cachedAlphaList", cachedAlphaList);
}

void SpriteDissolveController::Validate() {
    LinkAllBelow(GetNode(), spriteDissolveList);
}

void SpriteDissolveController::ApplyModels() {
    _isApplyingModels = true;
}

void SpriteDissolveController::OnInitializationEnded() {
    _isApplyingModels = false;
    // This compares pointers, not bytes. If dressing has called `CreateAtlas` since the models
    // were applied, `_shownAlpha` is null, so a saved list differs from it and the wounds are
    // rebuilt.
    if (!RuntimeModel() || RuntimeModel()->cachedAlphaList == _shownAlpha) {
        return;
    }
    const SharedBytes saved = RuntimeModel()->cachedAlphaList;
    if (saved && !saved->empty() && EnsureAtlas()) {
        Restore(saved);
    } else {
        DropAtlas();
    }
    // Set last, because `DropAtlas` clears it. It is also set when the layers do not fit, so the
    // same list is not tried again.
    _shownAlpha = saved;
}

// Only clears the old atlas; `EnsureAtlas` lays out the new one when a hit or a restore needs it.
void SpriteDissolveController::CreateAtlas() {
    DropAtlas();
    // Restoring a ragdoll dresses it, which must not cost it the wounds that are about to be restored.
    if (RuntimeModel() && !_isApplyingModels) {
        RuntimeModel()->cachedAlphaList.reset();
    }
}

void SpriteDissolveController::DestroyAtLocalPoint(const SpriteDissolve& invoker, Vec2 localPoint,
                                                   float destroyStrength) {
    const std::size_t index =
        std::ranges::find(spriteDissolveList, &invoker, &Ref<SpriteDissolve>::Get) - spriteDissolveList.begin();
    // The atlas comes last in the test, so a hit from an unlisted layer or at a point that is not
    // finite does not build one.
    if (index == spriteDissolveList.size() || !IsFinite(localPoint) || !EnsureAtlas()) {
        return;
    }
    const PixelRect area = _layout->Rects[index];
    // The layer's origin is taken as the middle of its rectangle. For an 80 by 192 area at (4, 4)
    // the middle is (44, 100), and a local point of (0.1, -0.25) lands on (60, 60).
    const Vec2 middle = Vec2(area.X, area.Y) + Vec2(area.Width, area.Height) / 2.0f;
    DestroySpriteAtPointJob(area, middle + localPoint * AtlasPixelsPerUnit, HitAreaSize, destroyStrength);
}

void SpriteDissolveController::DestroySpriteAtPointJob(PixelRect sprite, Vec2 center, float areaSize,
                                                       float destroyStrength) {
    if (!EnsureAtlas()) {
        return;
    }
    // The list in the model is shared and constant, so the job needs a copy of its own to write
    // to.
    OwnPixels();
    const SpriteDissolveJob job{
        .Pixels = _pixels,
        .SpriteRect = sprite,
        .TextureWidth = _layout->Width,
        .TextureHeight = _layout->Height,
        .DestroyStrength = destroyStrength,
        .DestroyAreaSize = areaSize,
        .DissolveCenter = {RoundToInt(center.x), RoundToInt(center.y)},
    };
    job.Execute();
    _isNeedToUpdateTexture = true;
    SetHookIdle(FixedHook, false);
}

void SpriteDissolveController::FixedUpdate() {
    // Unhit, the hook rests until the next hit.
    if (!_isNeedToUpdateTexture) {
        SetHookIdle(FixedHook, true);
        return;
    }
    // The flag stays set, so the upload waits until there is a model to take the pixels.
    if (!RuntimeModel()) {
        return;
    }
    Upload();
    // The model takes the working pixels, which the next hit copies again: a character between hits keeps its wounds
    // twice, in the model and in the atlas, rather than three times.
    if (!_shownAlpha || *_shownAlpha != _pixels) {
        _shownAlpha = std::make_shared<const std::vector<std::uint8_t>>(std::move(_pixels));
    }
    _pixels = {};
    _shared = _shownAlpha;
    RuntimeModel()->cachedAlphaList = _shownAlpha;
}

// `_layout` is set exactly while there is an atlas. After a failure it stays empty, so the next
// call packs again.
bool SpriteDissolveController::EnsureAtlas() {
    if (_layout) {
        return true;
    }
    std::vector<PixelSize> sizes;
    sizes.reserve(spriteDissolveList.size());
    for (const Ref<SpriteDissolve>& layer : spriteDissolveList) {
        sizes.push_back(AtlasSizeOf(*layer->ActualTextureReference()));
    }
    _layout = PackRects(sizes, AtlasPadding);
    if (!_layout) {
        Log::Error("The layers of {} are too large to show wounds", GetNode().Name());
        return false;
    }
    _atlasTexture = Texture::Create(_layout->Width, _layout->Height, {.Format = PixelFormat::Alpha});
    // The padding stays opaque on the device, where smooth sampling would let it eat into the outlines.
    std::ranges::fill(_atlasTexture->Bytes(), Opaque);
    return true;
}

void SpriteDissolveController::DropAtlas() {
    _shownAlpha.reset();
    _isNeedToUpdateTexture = false;
    if (!_layout) {
        return;
    }
    _layout.reset();
    _pixels = {};
    _shared.reset();
    _atlasTexture.reset();
    // Taking the mask away closes the holes, and each layer that had some fires its
    // `OnWornChanged`.
    for (const Ref<SpriteDissolve>& layer : spriteDissolveList) {
        layer->UpdateTargetSprite(nullptr, {});
    }
}

void SpriteDissolveController::FillUnworn() {
    // The padding is 0 here, though opaque in the texture. `Restore` knows a matching list by
    // these zeros, and `Upload` copies only the rectangles, so they never reach the texture.
    _pixels.assign(static_cast<std::size_t>(_layout->Width) * _layout->Height, 0);
    for (const PixelRect area : _layout->Rects) {
        ForEachRow(area, _layout->Width,
                   [&](std::size_t start, std::size_t length) { std::fill_n(&_pixels[start], length, Opaque); });
    }
}

void SpriteDissolveController::Restore(const SharedBytes& saved) {
    const std::size_t atlasSize = static_cast<std::size_t>(_layout->Width) * _layout->Height;
    const auto known = std::span(*saved).first(std::min(saved->size(), atlasSize));
    // A list that is not clear in this atlas's padding was laid out for other pictures, and would cut stripes in these.
    std::ptrdiff_t padding = std::ssize(known);
    std::ptrdiff_t clearInPadding = std::ranges::count(known, 0);
    for (const PixelRect area : _layout->Rects) {
        ForEachRow(area, _layout->Width, [&](std::size_t start, std::size_t length) {
            if (start < known.size()) {
                const auto row = known.subspan(start, std::min(length, known.size() - start));
                padding -= std::ssize(row);
                clearInPadding -= std::ranges::count(row, 0);
            }
        });
    }
    const bool fits = clearInPadding == padding;
    // A longer list is cut to the atlas by its copy, which the next hit saves.
    if (fits && saved->size() == atlasSize) {
        // Until the next hit the saved list is the working one, as after a hit.
        _pixels = {};
        _shared = saved;
    } else {
        _shared.reset();
        FillUnworn();
        // A shorter list covers the start of the atlas and leaves the rest unworn. One that does
        // not fit leaves all layers whole.
        if (fits) {
            std::ranges::copy(known, _pixels.begin());
        }
    }
    Upload();
}

void SpriteDissolveController::OwnPixels() {
    if (!_pixels.empty()) {
        return;
    }
    if (_shared) {
        _pixels.assign(_shared->begin(), _shared->end());
        _shared.reset();
    } else {
        FillUnworn();
    }
}

void SpriteDissolveController::Upload() {
    _isNeedToUpdateTexture = false;
    const std::span<std::uint8_t> shown = _atlasTexture->Bytes();
    // At most one of the two holds the pixels: `OwnPixels` lets go of `_shared` before a hit
    // writes to `_pixels`.
    const std::span<const std::uint8_t> pixels = _shared ? std::span(*_shared) : std::span(_pixels);
    for (std::size_t index = 0; index < spriteDissolveList.size(); ++index) {
        const PixelRect area = _layout->Rects[index];
        bool isWorn = false;
        ForEachRow(area, _layout->Width, [&](std::size_t start, std::size_t length) {
            const auto row = pixels.subspan(start, length);
            isWorn = isWorn || std::ranges::min(row) < Opaque;
            std::ranges::copy(row, &shown[start]);
        });
        // A layer with no pixel below 255 gets no mask and is drawn whole, even while others in
        // the atlas are worn.
        spriteDissolveList[index]->UpdateTargetSprite(isWorn ? _atlasTexture : nullptr, area);
    }
    _atlasTexture->Apply();
}

}  // namespace plonx
