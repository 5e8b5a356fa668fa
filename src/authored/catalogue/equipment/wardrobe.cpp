/*
 * Keeps all clothing in one table and turns it into two things: the shared pieces that characters
 * wear, and the sheets from which the same garments and outfits are built as loose objects. Both
 * start from Collections(), so one id ties together a garment's piece, its sheet and its art.
 * Wardrobe() converts the table once and keeps the result, while WardrobeSheets() walks a fresh
 * table on each call. Pieces and containers point back to the loose objects through
 * CatalogueEntry, by the ids that the sheets carry.
 */
#include "authored/catalogue/equipment/wardrobe.h"

#include <optional>
#include <stdexcept>

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/equipment/handling.h"
#include "authored/catalogue/living/ragdoll_figure.h"
#include "game/objects/health/protection_layer.h"
#include "game/ragdolls/equipment/ragdoll_equipment_models.h"

namespace plonx {
namespace {

using enum BoneType;
using enum RagdollSpriteSetsType;

struct Garment {
    /// Its id in saves and in the catalogue, and the name of its picture and its folder in `assets/art/clothes`.
    const char* Id;
    const char* Title;
    // Decides through BonesOf which bones the garment gets entries for. Hat and Helmets are
    // separate slots on separate bones of the head.
    RagdollSpriteSetsType Slot;
    /// The bones of its slot that it leaves bare.
    std::vector<BoneType> Bare;
};

/// Garments of one make, which protect alike.
struct Collection {
    /// Null unless they make an outfit. Otherwise that outfit's id in the catalogue, and the name of its picture.
    const char* Id;
    const char* Title;
    // Empty for a make that gives no armour, such as the hats; MakeContainer then leaves the
    // container's layer unset.
    std::optional<ProtectionLayerData> Armour;
    // Chooses in SheetOf how the loose objects of this make are built, the outfit's own object
    // included.
    bool IsMetal = false;
    std::vector<Garment> Garments;
};

// Made anew on each call. The ids and titles are string literals, so pointers to them stay valid
// after the table is gone, but references to its entries do not.
std::vector<Collection> Collections() {
    return {
        {.Title = "Hats", .Garments = {{"cap", "Cap", Hat}, {"top_hat", "Top Hat", Hat}}},
        {.Id = "casual_outfit",
         .Title = "Casual Outfit",
         .Garments = {{"t_shirt", "T-Shirt", Jacket, {FOREARM_BACK, FOREARM_FRONT}},
                      {"jeans", "Jeans", Pants},
                      {"sneakers", "Sneakers", Boots}}},
        {.Id = "builder_outfit",
         .Title = "Builder Outfit",
         .Armour = {{.InitialArmorValue = 60, .InitialCoverageValue = 0.2f, .InitialMaxReduceValue = 0.08f}},
         .Garments = {{"hard_hat", "Hard Hat", Hat},
                      {"work_vest", "Work Vest", Jacket},
                      {"work_trousers", "Work Trousers", Pants},
                      {"work_gloves", "Work Gloves", Gloves},
                      {"work_boots", "Work Boots", Boots}}},
        {.Id = "knight_outfit",
         .Title = "Knight Armour",
         .Armour = {{.InitialArmorValue = 400, .InitialCoverageValue = 0.7f, .InitialMaxReduceValue = 0.3f}},
         .IsMetal = true,
         .Garments = {{"knight_helmet", "Knight Helmet", Helmets},
                      {"knight_cuirass", "Cuirass", Jacket},
                      {"knight_greaves", "Greaves", Pants},
                      {"knight_gauntlets", "Gauntlets", Gloves},
                      {"knight_boots", "Iron Boots", Boots}}},
        {.Id = "astronaut_outfit",
         .Title = "Astronaut Suit",
         .Armour = {{.InitialArmorValue = 100, .InitialCoverageValue = 0.25f, .InitialMaxReduceValue = 0.1f}},
         .Garments = {{"space_helmet", "Space Helmet", Helmets},
                      {"space_suit", "Space Jacket", Jacket},
                      {"space_trousers", "Space Trousers", Pants},
                      {"space_gloves", "Space Gloves", Gloves},
                      {"space_boots", "Space Boots", Boots}}},
    };
}

// The order is the one in which MakePiece lists the sprites. Boots has no case of its own: it
// takes the default, as would a new slot, whose art would then be looked up under the feet.
std::vector<BoneType> BonesOf(RagdollSpriteSetsType slot) {
    switch (slot) {
        case Hat:
            return {HEAD_TOP};
        case Helmets:
            return {HEAD_MID};
        case Jacket:
            return {CHEST_MID, ABDOMEN_MID, UPPERARM_BACK, UPPERARM_FRONT, FOREARM_BACK, FOREARM_FRONT};
        case Pants:
            return {HIP_MID, THIGH_BACK, THIGH_FRONT, SHIN_BACK, SHIN_FRONT};
        case Gloves:
            return {HAND_BACK, HAND_FRONT};
        default:
            return {FOOT_BACK, FOOT_FRONT};
    }
}

// "cap" gives "clothes/cap", which names both the picture of the whole garment and the folder with
// its art for each bone.
std::string PictureOf(std::string_view id) {
    return fmt::format("clothes/{}", id);
}

BoneSpriteDataPtr MakePiece(const Garment& garment) {
    auto piece = std::make_shared<BoneSpriteData>();
    piece->uniqueId = garment.Id;
    piece->title = garment.Title;
    piece->titleImage = Sprite::Load(PictureOf(garment.Id));
    piece->objectDataContainer = CatalogueEntry(garment.Id);
    piece->spriteSetsType = garment.Slot;
    piece->createTextureForEmpty = true;
    for (const BoneType bone : BonesOf(garment.Slot)) {
        const bool isBare = std::ranges::find(garment.Bare, bone) != garment.Bare.end();
        const std::string art = fmt::format("{}/{}", PictureOf(garment.Id), figure::BoneOf(bone).Art);
        // A bare bone is listed with a null sprite and not left out, so a piece has an entry for
        // each bone of its slot. The T-shirt gets six, with the two forearms null, and needs no
        // art for those two.
        piece->boneSprites.push_back({bone, isBare ? nullptr : Sprite::Load(art)});
    }
    return piece;
}

BoneSpriteDataContainerPtr MakeContainer(const Collection& collection) {
    auto container = std::make_shared<BoneSpriteDataContainer>();
    container->Title = collection.Title;
    // Only a make with an id becomes a set with a full picture and a loose object of its own. The
    // hats share a container but are not a set.
    if (collection.Id) {
        container->IsSet = true;
        container->FullDressSprite = Sprite::Load(PictureOf(collection.Id));
        container->SpawnableObjectData = CatalogueEntry(collection.Id);
    }
    if (collection.Armour) {
        // The container needs a copy of its own, since the table that holds the original is gone
        // once the wardrobe is made.
        container->ProtectionLayerData = std::make_shared<ProtectionLayerData>(*collection.Armour);
    }
    for (const Garment& garment : collection.Garments) {
        container->BoneSpriteDatas.push_back(MakePiece(garment));
    }
    // Called after the pieces and the armour are in place, so that it sees the complete container.
    container->OnLoaded();
    return container;
}

std::vector<BoneSpriteDataContainerPtr> MakeWardrobe() {
    std::vector<BoneSpriteDataContainerPtr> wardrobe;
    for (const Collection& collection : Collections()) {
        wardrobe.push_back(MakeContainer(collection));
    }
    return wardrobe;
}

void BuildClothGarment(ObjectBuilder& garment) {
    garment.HullBody(materials::Cloth);
    HasHealth(garment, 60, toughness::Soft);
    Burns(garment, fuels::Cloth);
    Breaks(garment, wreckage::Stuffing);
    IsWearable(garment);
}

void BuildMetalGarment(ObjectBuilder& garment) {
    garment.HullBody(materials::Metal.WithDensity(700));
    IsUnbreakable(garment, wreckage::Sparks);
    Glows(garment);
    IsWearable(garment);
}

// The make picks the build function, so an outfit and its garments differ only in id, title and
// picture. The knight's outfit and its five garments are metal, and the rest are cloth.
ObjectSheet SheetOf(const char* id, const char* title, const Collection& make) {
    return {id, title, PictureOf(id), make.IsMetal ? BuildMetalGarment : BuildClothGarment, ObjectType::RagdollCloth};
}

}  // namespace

const std::vector<BoneSpriteDataContainerPtr>& Wardrobe() {
    return Once([] { return MakeWardrobe(); });
}

// Returns the shared piece itself, so a change to it shows on all who wear it. The exception
// spares callers a check for null.
BoneSpriteDataPtr GarmentOf(std::string_view id) {
    BoneSpriteDataPtr garment = FindPiece(Wardrobe(), id);
    if (!garment) {
        throw std::out_of_range(fmt::format("The wardrobe has no garment \"{}\"", id));
    }
    return garment;
}

// Reads the table and not Wardrobe(), so it needs no catalogue entries to make the sheets. An
// outfit comes right before its garments: four outfits and twenty garments make 24 sheets.
ObjectSheets WardrobeSheets() {
    ObjectSheets sheets;
    for (const Collection& collection : Collections()) {
        if (collection.Id) {
            sheets.push_back(SheetOf(collection.Id, collection.Title, collection));
        }
        for (const Garment& garment : collection.Garments) {
            sheets.push_back(SheetOf(garment.Id, garment.Title, collection));
        }
    }
    return sheets;
}

}  // namespace plonx
