/*
 * Checks the layers drawn on each bone, from skeleton through meat and skin to dress, and the
 * wounds that open holes in them. Hits lower alpha values in one list for the whole ragdoll, which
 * the dissolve controller keeps in its runtime model and shows as hole textures on the renderers.
 * The list is shared by pointer with saves and snapshots, so several tests check that a new hit
 * makes a new list instead of writing into an old one. A hit needs a step to run before its wound
 * can be read. Colours are compared by drawing a bone's layers and reading one pixel.
 */
#include "engine/physics/joints/hinge_joint.h"
#include "engine/render/rendering.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/erosion/sprite_dissolve_controller.h"
#include "game/ragdolls/erosion/sprite_dissolve_job.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"
#include "game/ragdolls/sprites/combine_sprites_extensions.h"
#include "ragdoll_world.h"

namespace plonx {
namespace {

using enum BoneType;
using RagdollBonePartType::Skeleton, RagdollBonePartType::Meat, RagdollBonePartType::Skin, RagdollBonePartType::Dress;
using Slot = RagdollSpriteSetsType;

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

TexturePtr Block(int width, int height, Color32 color) {
    TexturePtr texture = Texture::Create(width, height);
    texture->Fill(color);
    return texture;
}

class RagdollLayersTest : public RagdollWorld {
protected:
    RagdollController& SpawnBare() {
        RagdollController& ragdoll = SpawnRagdoll({0, HipHeight}, "alien_ragdoll");
        // Loops over a copy, because unequipping a piece changes the list that the controller
        // returns.
        for (const BoneSpriteDataPtr& piece : std::vector(ragdoll.EquipmentController->CurrentEquippedClothesData())) {
            ragdoll.EquipmentController->TryUnequipSuitPart(piece, false);
        }
        return ragdoll;
    }

    static BoneSpriteData Garment(Slot slot, BoneType bone, Color32 color) {
        return {.spriteSetsType = slot, .boneSprites = {{bone, Sprite::FromTexture(Block(40, 40, color))}}};
    }
    // Fires the event itself, so its listeners react to the garment without the controller's own
    // equip path being run.
    static void Change(const RagdollController& ragdoll, const BoneSpriteData& garment, bool isOn) {
        ragdoll.EquipmentController->OnClothesEquipmentChanged.Fire(garment, isOn);
    }
    // Null while there are no wounds. Holding on to the pointer keeps that list alive, so a test
    // can later see whether something wrote into it.
    static SharedBytes WoundsOf(const RagdollController& ragdoll) {
        return PartOf<SpriteDissolveController>(ragdoll).RuntimeModel()->cachedAlphaList;
    }
    static bool IsHoled(const RagdollController& ragdoll, BoneType bone, RagdollBonePartType layer) {
        return LayerOf(ragdoll, bone, layer).spriteRenderer->Holes.Texture != nullptr;
    }

    /// What the bone's layers show at a point of its own space.
    static Color32 Seen(const RagdollController& ragdoll, BoneType bone, Vec2 point) {
        std::vector<Renderer*> shown;
        for (const RagdollBonePartType type : {Skeleton, Meat, Skin, Dress}) {
            // Disabled layers are left out, so the picture holds just what would be visible in the
            // game.
            if (LayerOf(ragdoll, bone, type).spriteRenderer->IsEnabled()) {
                shown.push_back(LayerOf(ragdoll, bone, type).spriteRenderer.Get());
            }
        }
        // The point is moved from the bone's space to the world, and a square of 0.04 around it is
        // drawn. With 33 pixels a side, pixel 16 is the exact middle, with 16 on either side.
        const Rect area = Rect::FromCenter(BoneOf(ragdoll, bone).DrawMatrix().Point(point), Vec2(0.04f));
        return Rendering::Get().CaptureRenderers(shown, {.Area = area, .Width = 33, .Height = 33})->Pixel(16, 16);
    }
};

TEST(SpriteDissolveJobTest, ClearsADiscOfRadiusFourAndNothingFarAway) {
    constexpr int Side = 32;
    std::vector<std::uint8_t> pixels(std::size_t{Side} * Side, 255);
    // The first centre lies far outside, at the smallest int, so measuring the distance to it must
    // not overflow and wrap around into the picture.
    SpriteDissolveJob job{pixels, {0, 0, Side, Side}, Side, Side, 5, 10, {INT32_MIN, 900}};
    job.Execute();
    EXPECT_EQ(std::ranges::min(pixels), 255);

    job.DissolveCenter = {16, 16};
    job.Execute();
    // A disc of radius 4 covers 49 pixel centres, those at distance 4 included. From there alpha
    // climbs to 255 at distance 5: the pixel 4 across and 2 up is 4.47 away and gets 0.47 * 255 =
    // 120, and the one 5 to the left stays whole.
    EXPECT_EQ(std::ranges::count(pixels, 0), 49);
    EXPECT_EQ(pixels[16 * Side + 20], 0);
    EXPECT_EQ(pixels[18 * Side + 20], 120);
    EXPECT_EQ(pixels[16 * Side + 11], 255);
}

TEST(CombineSpritesTest, TheWiderTextureLiesOnTop) {
    using CombineSpritesExtensions::CombineWith;
    // With equal widths the second texture wins.
    EXPECT_EQ(CombineWith(*Block(4, 4, Red), *Block(4, 4, Blue))->Pixel(2, 2), Blue);

    // The result takes the larger width and the larger height, with both textures centred. Red
    // fills rows 2 and 3, blue columns 2 and 3; where they cross, red wins although it comes
    // first, because it is wider. The corners belong to neither and stay clear.
    const TexturePtr merged = CombineWith(*Block(6, 2, Red), *Block(2, 6, Blue));
    EXPECT_EQ(merged->Size(), Vec2(6, 6));
    EXPECT_EQ(merged->Pixel(2, 2), Red);
    EXPECT_EQ(merged->Pixel(2, 0), Blue);
    EXPECT_EQ(merged->Pixel(0, 0).A, 0);
}

TEST_F(RagdollLayersTest, GarmentsStackByTheirSlotsAndTheLastTakesTheLayerWithIt) {
    RagdollController& ragdoll = SpawnBare();
    const BoneSpriteData jacket = Garment(Slot::Jacket, CHEST_MID, Blue);
    const BoneSpriteData hat = Garment(Slot::Hat, CHEST_MID, Red);
    Change(ragdoll, jacket, true);
    Change(ragdoll, hat, true);
    // The hat went on last, yet the jacket covers it: the slot decides, not the order of dressing.
    EXPECT_EQ(Seen(ragdoll, CHEST_MID, {}), Blue);
    EXPECT_FALSE(LayerOf(ragdoll, HIP_MID, Dress).IsActivated());

    Change(ragdoll, jacket, false);
    EXPECT_EQ(Seen(ragdoll, CHEST_MID, {}), Red);
    Change(ragdoll, hat, false);
    EXPECT_FALSE(LayerOf(ragdoll, CHEST_MID, Dress).IsActivated());
}

TEST_F(RagdollLayersTest, AHelmetHoldsTheJawOfAFlippedRagdollTheRightWayRound) {
    RagdollController& ragdoll = SpawnBare();
    RunFrames(2);
    PartOf<RagdollFlipper>(ragdoll).Flip();
    const auto& jaw = BoneOf(ragdoll, CHIN_MID).RequireComponent<HingeJoint>();
    const float free = jaw.Limits().Upper;
    Change(ragdoll, Garment(Slot::Helmets, HEAD_MID, Red), true);
    // A flip swaps and negates joint limits, so the helmet's tighter limit has to be mirrored too.
    // Only then does the upper one end between zero and the free jaw's value.
    EXPECT_GT(jaw.Limits().Upper, 0);
    EXPECT_LT(jaw.Limits().Upper, free);
}

TEST_F(RagdollLayersTest, AWoundShowsMeatAroundBone) {
    RagdollController& ragdoll = SpawnBare();
    Hit(ragdoll, THIGH_FRONT, 1);
    RunSteps();
    // The three points lead outwards from the middle of the wound: bone at 0, meat about 0.019
    // away, and untouched skin at 0.05.
    const Color32 bone = Seen(ragdoll, THIGH_FRONT, {});
    const Color32 meat = Seen(ragdoll, THIGH_FRONT, {-0.006f, -0.018f});
    const Color32 skin = Seen(ragdoll, THIGH_FRONT, {0, 0.05f});
    EXPECT_GT(bone.B, 190);
    EXPECT_GT(meat.R, meat.G + 80);
    EXPECT_GT(skin.G, skin.R + 40);
    EXPECT_FALSE(LayerOf(ragdoll, THIGH_BACK, Meat).spriteRenderer->IsEnabled()) << "whole skin hides it";
}

TEST_F(RagdollLayersTest, WoundsSurviveALoadAndFollowARewind) {
    RagdollController& ragdoll = SpawnRagdoll();
    const ObjectModelPtr unhurt = Snapshot(ragdoll);
    Hit(ragdoll, FOREARM_FRONT, 1);
    RunSteps();
    const SharedBytes wounds = WoundsOf(ragdoll);
    ASSERT_TRUE(wounds);
    // One byte for each atlas pixel, so this also limits the atlas to 65536 pixels.
    EXPECT_LE(wounds->size(), 256 * 256);

    RagdollController& loaded = Reload();
    ASSERT_TRUE(WoundsOf(loaded));
    EXPECT_EQ(*WoundsOf(loaded), *wounds);
    EXPECT_TRUE(IsHoled(loaded, FOREARM_FRONT, Skin));

    Restore(loaded, unhurt);
    EXPECT_FALSE(IsHoled(loaded, FOREARM_FRONT, Skin));

    // A list that ends early still holds for the pixels that it has.
    const auto cutShort = std::make_shared<SpriteDissolveControllerRuntimeModel>();
    cutShort->cachedAlphaList = std::make_shared<const std::vector<std::uint8_t>>(wounds->begin(), wounds->end() - 1);
    PartOf<SpriteDissolveController>(loaded).Initialize(nullptr, cutShort);
    // The model is taken in by Initialize, but the holes are expected only once this second call
    // has ended the initialization.
    PartOf<SpriteDissolveController>(loaded).OnInitializationEnded();
    EXPECT_TRUE(IsHoled(loaded, FOREARM_FRONT, Skin));
}

TEST_F(RagdollLayersTest, HealingAndDressingForgetTheWoundsButNotWhileModelsAreApplied) {
    RagdollController& ragdoll = SpawnBare();
    auto& wounds = PartOf<SpriteDissolveController>(ragdoll);
    const BoneSpriteData hat = Garment(Slot::Hat, HEAD_TOP, Red);
    const auto wound = [&] {
        Hit(ragdoll, CHEST_MID, 1);
        RunSteps();
        // A failed ASSERT leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(WoundsOf(ragdoll));
    };

    wound();
    PartOf<RagdollHealthController>(ragdoll).Heal();
    EXPECT_FALSE(WoundsOf(ragdoll));
    wound();
    Change(ragdoll, hat, true);
    EXPECT_FALSE(WoundsOf(ragdoll));
    EXPECT_FALSE(IsHoled(ragdoll, CHEST_MID, Skin));

    wound();
    // Opens the span between Initialize and OnInitializationEnded. Clothes that change within it
    // belong to the model being applied, so the dressing that forgot the wounds above must keep
    // them here.
    wounds.Initialize(nullptr, wounds.RuntimeModel()->Clone());
    Change(ragdoll, hat, true);
    wounds.OnInitializationEnded();
    EXPECT_TRUE(IsHoled(ragdoll, CHEST_MID, Skin));
}

TEST_F(RagdollLayersTest, NewHitsAddToLoadedAndRewoundWoundsAndLeaveTheirListsAlone) {
    RagdollController& ragdoll = SpawnRagdoll();
    Hit(ragdoll, FOREARM_FRONT, 1);
    RunSteps();
    RagdollController& loaded = Reload();
    const ObjectModelPtr asLoaded = Snapshot(loaded);
    const SharedBytes loadedWounds = WoundsOf(loaded);
    ASSERT_TRUE(loadedWounds);
    // A real copy of the bytes. Comparing the shared list with itself would not show that a hit
    // had changed it.
    const std::vector<std::uint8_t> loadedPixels = *loadedWounds;

    const auto hitAndCompare = [&](BoneType bone) {
        Hit(loaded, bone, 1);
        RunSteps();
        const SharedBytes hit = WoundsOf(loaded);
        ASSERT_TRUE(hit);
        EXPECT_EQ(*loadedWounds, loadedPixels) << "a hit wrote into the list that the wounds came from";
        ASSERT_EQ(hit->size(), loadedPixels.size());
        EXPECT_NE(*hit, loadedPixels);
        // Alpha may only fall: each pixel must be at most what it was, so old holes stay open
        // while the new one is added.
        EXPECT_TRUE(std::ranges::equal(*hit, loadedPixels, std::less_equal())) << "a loaded hole closed";
        EXPECT_TRUE(IsHoled(loaded, FOREARM_FRONT, Skin));
        EXPECT_TRUE(IsHoled(loaded, bone, Skin));
    };
    hitAndCompare(CHEST_MID);
    const SharedBytes afterFirst = WoundsOf(loaded);
    const std::vector<std::uint8_t> afterFirstPixels = *afterFirst;
    Hit(loaded, THIGH_FRONT, 1);
    RunSteps();
    EXPECT_EQ(*afterFirst, afterFirstPixels) << "a second hit wrote into the first one's list";

    // Brings back the list from before both hits. The last hitAndCompare depends on this, as it
    // measures against loadedPixels again.
    Restore(loaded, asLoaded);
    EXPECT_EQ(*WoundsOf(loaded), loadedPixels);
    EXPECT_FALSE(IsHoled(loaded, CHEST_MID, Skin));
    hitAndCompare(HEAD_MID);
}

TEST_F(RagdollLayersTest, ASavedListLongerThanTheAtlasIsCutToItByTheNextHit) {
    RagdollController& ragdoll = SpawnRagdoll();
    Hit(ragdoll, FOREARM_FRONT, 1);
    RunSteps();
    const std::vector<std::uint8_t> atlas = *WoundsOf(ragdoll);
    std::vector<std::uint8_t> longer = atlas;
    // The 64 surplus bytes are zero, the alpha of a full hole. Loading leaves the long list as it
    // is; the next hit writes a new one of the atlas's own size.
    longer.resize(atlas.size() + 64, 0);

    // As applying a saved model does.
    auto& wounds = PartOf<SpriteDissolveController>(ragdoll);
    wounds.RuntimeModel()->cachedAlphaList = std::make_shared<const std::vector<std::uint8_t>>(longer);
    wounds.OnInitializationEnded();
    EXPECT_TRUE(IsHoled(ragdoll, FOREARM_FRONT, Skin));
    EXPECT_EQ(*WoundsOf(ragdoll), longer);

    Hit(ragdoll, CHEST_MID, 1);
    RunSteps();
    const SharedBytes hit = WoundsOf(ragdoll);
    ASSERT_EQ(hit->size(), atlas.size());
    EXPECT_TRUE(std::ranges::equal(*hit, atlas, std::less_equal()));
    EXPECT_TRUE(IsHoled(ragdoll, CHEST_MID, Skin));
}

TEST_F(RagdollLayersTest, SavedWoundsOfAnotherLayoutAreNotShown) {
    RagdollController& ragdoll = SpawnBare();
    Change(ragdoll, Garment(Slot::Jacket, CHEST_MID, Red), true);
    Hit(ragdoll, CHEST_MID, 1);
    RunSteps();

    RagdollController& loaded = Reload();
    // The list was made while the jacket was on. Laid over an atlas arranged differently, its
    // holes would fall in the wrong places, so the whole list must be ignored, on every bone.
    for (const auto& [bone, controller] : loaded._balancerRoot->BoneControllers()) {
        EXPECT_FALSE(IsHoled(loaded, bone, Skin)) << NameOf(bone);
    }
}

TEST_F(RagdollLayersTest, TheSkeletonHasNoFleshToShowOrToStopAHit) {
    RagdollController& skeleton = SpawnRagdoll({0, HipHeight}, "skeleton_ragdoll");
    EXPECT_FALSE(LayerOf(skeleton, CHEST_MID, Skin).spriteRenderer->IsEnabled());
    EXPECT_FALSE(LayerOf(skeleton, CHEST_MID, Meat).spriteRenderer->IsEnabled());
    EXPECT_TRUE(LayerOf(skeleton, CHEST_MID, Skeleton).spriteRenderer->IsEnabled());
    // One protection layer is left, matching the single body layer that is shown.
    EXPECT_EQ(HealthOf(skeleton, CHEST_MID).ProtectionLayers().size(), 1);
}

}  // namespace
}  // namespace plonx
