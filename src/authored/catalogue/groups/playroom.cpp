/*
 * Describes toys and sports things, several of which come in a choice of looks. A builder makes
 * the physical object once, and a separate looks function lists the pictures, some with a colour,
 * that can be put on it; the sheet joins the two. An object with looks calls HasLooks in its
 * builder and also needs Looks in its sheet, so the two have to be kept in step. Most builders end
 * with health, fuel and wreckage, while the wagon, the bricks and the hoop also make child nodes
 * for flags, joints and the score.
 */
#include <fmt/format.h>

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/building/looks.h"
#include "authored/catalogue/equipment/handling.h"
#include "authored/catalogue/groups/groups.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/content/props/lego_piece.h"
#include "game/content/scoreboard/sport_scoreboard_controller.h"
#include "game/objects/behaviours/ignore_fall_collision.h"
#include "game/objects/geometry/bounds_provider.h"

namespace plonx {
namespace {

using Looks = std::shared_ptr<ObjectImagesDataLibrary>;

// These three serve the wagon, the pennant and the bricks. ToyBlockLooks spells out the same
// values by itself, so a change here does not reach the blocks.
constexpr Color Red = Color::FromHex(0xE5533D);
constexpr Color Blue = Color::FromHex(0x3F7FD6);
constexpr Color Green = Color::FromHex(0x5FB04A);

void BuildBall(ObjectBuilder& ball) {
    ball.HasLooks();
    ball.CircleBody(materials::Rubber.WithDensity(250).WithBounce(0.75f));
    HasHealth(ball, 20, toughness::Soft);
    Burns(ball, fuels::Plastic);
    Breaks(ball, wreckage::Confetti);
}

// These entries give a picture and no colour. All of them share the one circle collider from
// BuildBall, so a new picture has to be round and fill its frame alike.
Looks BallLooks() {
    return MakeLooks({
        {{"playroom/ball_beach"}},
        {{"playroom/ball_basket"}},
        {{"playroom/ball_football"}},
        {{"playroom/ball_star"}},
    });
}

void BuildToyBlock(ObjectBuilder& block) {
    block.HasLooks();
    block.BoxBody(materials::Wood);
    HasHealth(block, 140, toughness::Timber);
    Burns(block, fuels::Wood);
    Breaks(block, wreckage::Splinters, {{"splinter_short", 2}});
}

// Each entry pairs a picture with the colour that stands for it. The first one matches the Picture
// in the toy block's sheet.
Looks ToyBlockLooks() {
    return MakeLooks({
        {{"playroom/block_red"}, Color::FromHex(0xE5533D)},
        {{"playroom/block_orange"}, Color::FromHex(0xF58B2E)},
        {{"playroom/block_yellow"}, Color::FromHex(0xFFC93C)},
        {{"playroom/block_lime"}, Color::FromHex(0xA5CE3F)},
        {{"playroom/block_green"}, Color::FromHex(0x5FB04A)},
        {{"playroom/block_teal"}, Color::FromHex(0x2EB8A0)},
        {{"playroom/block_sky"}, Color::FromHex(0x7CC4E8)},
        {{"playroom/block_blue"}, Color::FromHex(0x3F7FD6)},
        {{"playroom/block_purple"}, Color::FromHex(0x8E62CF)},
        {{"playroom/block_pink"}, Color::FromHex(0xF283B0)},
        {{"playroom/block_brown"}, Color::FromHex(0xB97A3A)},
        {{"playroom/block_grey"}, Color::FromHex(0x8791A8)},
    });
}

void BuildDice(ObjectBuilder& dice) {
    dice.HullBody(materials::Plastic.WithDensity(700).WithBounce(0.3f));
    HasHealth(dice, 120, toughness::Hard);
    Burns(dice, fuels::Plastic);
    Breaks(dice, wreckage::Confetti);
}

void BuildSkittle(ObjectBuilder& skittle) {
    skittle.HullBody(materials::Wood.WithDensity(450));
    HasHealth(skittle, 200, toughness::Hard);
    Burns(skittle, fuels::Wood);
    Breaks(skittle, wreckage::Splinters, {{"splinter_short"}, {"splinter_thin"}});
}

void BuildBowlingBall(ObjectBuilder& ball) {
    // Angular drag of 0.4 lets the ball roll a long way but still come to rest.
    ball.CircleBody(materials::Glass.WithDensity(2600)).RigidbodyAngularDrag = 0.4f;
    IsUnbreakable(ball, wreckage::Grit);
    Conducts(ball);
}

// Two sheets, the teddy and the baby, use this builder, so a change to health, fuel or stuffing
// alters both.
void BuildTeddy(ObjectBuilder& teddy) {
    teddy.HullBody(materials::Cloth.WithBounce(0.2f));
    teddy.Add<IgnoreFallCollision>();
    HasHealth(teddy, 80, toughness::Soft);
    Burns(teddy, fuels::Cloth);
    Breaks(teddy, wreckage::Stuffing);
}

void BuildPartyCone(ObjectBuilder& cone) {
    cone.HullBody(materials::Cardboard.WithDensity(400));
    HasHealth(cone, 30, toughness::Soft);
    Burns(cone, fuels::Paper);
    Breaks(cone, wreckage::Confetti);
    // The grip point is in the middle across and close to the bottom edge of the picture.
    IsCarried(cone, {0.5f, 0.08f});
}

void BuildWagon(ObjectBuilder& wagon) {
    // The wheels are painted on, and slide in place of turning.
    constexpr PhysicsMaterial Rolling{.Friction = 0.02f};
    // A height of 1.2 places the flag above the wagon's own picture, and the order of -1 draws it
    // behind the wagon.
    const ObjectBuilder flag = wagon.Child("Flag", wagon.At({0.17f, 1.2f}));
    flag.Sprite("playroom/wagon_flag_red", -1);
    // The flag is passed in so that a look can change it together with the wagon, which means the
    // child has to be made before this call. It takes the second picture of each entry in
    // WagonLooks.
    wagon.HasLooks({flag});
    // Bounds are fixed to the wagon's own picture, so the flag standing above it does not enlarge
    // them.
    wagon.Add<BoundsProvider>().localBounds = wagon.AreaAt(ObjectBuilder::Whole);

    // The wheels have almost no friction, so this drag is what slows a wagon that has been pushed.
    wagon.Body(materials::Metal.WithDensity(900)).RigidbodyDrag = 0.4f;
    wagon.Polygon({{0.07f, 0.3f}, {0.74f, 0.3f}, {0.8f, 0.86f}, {0.01f, 0.86f}});
    wagon.Circle({0.21f, 0.235f}, 0.116f).SetMaterial(Rolling);
    wagon.Circle({0.6f, 0.235f}, 0.116f).SetMaterial(Rolling);
    HasHealth(wagon, 350, toughness::Hard);
    Glows(wagon);
    Breaks(wagon, wreckage::Sparks, {{"scrap_steel", 3}});
}

// This is the wagon's flag as an object of its own, with the same pictures but with its own body
// and health.
void BuildPennant(ObjectBuilder& pennant) {
    pennant.HasLooks();
    pennant.HullBody(materials::Cloth);
    HasHealth(pennant, 20, toughness::Soft);
    Burns(pennant, fuels::Paper);
    Breaks(pennant, wreckage::Confetti);
}

Looks PennantLooks() {
    return MakeLooks({
        {{"playroom/wagon_flag_red"}, Red},
        {{"playroom/wagon_flag_blue"}, Blue},
        {{"playroom/wagon_flag_green"}, Green},
    });
}

/// Choosing the wagon's colour chooses the pennant's too.
Looks WagonLooks(const Looks& pennant) {
    // Each entry names two pictures, first the wagon's and then its flag's. The colours run red,
    // blue, green as in PennantLooks, and a new colour needs an entry in both.
    const Looks looks = MakeLooks({
        {{"playroom/wagon_red", "playroom/wagon_flag_red"}, Red},
        {{"playroom/wagon_blue", "playroom/wagon_flag_blue"}, Blue},
        {{"playroom/wagon_green", "playroom/wagon_flag_green"}, Green},
    });
    // The library is linked and not rebuilt: it is the same one that the pennant's own sheet uses.
    looks->Childrens = {pennant};
    return looks;
}

void BuildRubberDuck(ObjectBuilder& duck) {
    duck.HullBody(materials::Rubber.WithDensity(250));
    HasHealth(duck, 30, toughness::Soft);
    Burns(duck, fuels::Plastic);
    Breaks(duck, wreckage::Confetti);
}

/// Its studs stand above its collider: the brick above covers them.
void BuildBrick(ObjectBuilder& brick, int studs) {
    // Bottom and Top set both the collider and the joining points, so when the points of two
    // bricks meet, the colliders touch without a gap or an overlap.
    constexpr float Bottom = 0.033f;
    constexpr float Top = 0.79f;
    brick.HasLooks();
    brick.Body(materials::Plastic.WithDensity(500));
    brick.Box({{0, Bottom}, {1, Top}});
    HasHealth(brick, 150, toughness::Hard);
    Burns(brick, fuels::Plastic);
    Breaks(brick, wreckage::Confetti);

    auto& piece = brick.Add<LegoPiece>();
    for (int stud = 0; stud < studs; ++stud) {
        // The half step centres each point on its stud: 2 studs give 0.25 and 0.75, and 4 give
        // 0.125, 0.375, 0.625 and 0.875. With a count of 0 the loop body is skipped, so there is
        // no division by zero.
        const float x = (static_cast<float>(stud) + 0.5f) / static_cast<float>(studs);
        // Both lists grow together, so the same index in each means the same stud, seen from above
        // and from below.
        piece._topPoints.emplace_back(brick.Child(fmt::format("Top{}", stud), brick.At({x, Top})).GetNode());
        piece._bottomPoints.emplace_back(brick.Child(fmt::format("Bottom{}", stud), brick.At({x, Bottom})).GetNode());
    }
}

// The name selects a family of pictures: "brick_long" with "red" gives "playroom/brick_long_red".
// The view is read only while this function runs, so it need not outlive the call.
Looks BrickLooks(std::string_view name) {
    const auto look = [name](std::string_view color, Color shown) {
        return Look{{fmt::format("playroom/{}_{}", name, color)}, shown};
    };
    return MakeLooks(
        {look("red", Red), look("blue", Blue), look("yellow", Color::FromHex(0xFFC93C)), look("green", Green)});
}

/// The board above the backboard shows the count, and the zone under the rim counts what drops through.
void BuildHoop(ObjectBuilder& hoop) {
    hoop.Body(materials::Metal.WithDensity(900));
    hoop.Box({{0.03f, 0}, {0.97f, 0.062f}});
    hoop.Box({{0.18f, 0.056f}, {0.273f, 0.79f}});
    hoop.Box({{0.307f, 0.43f}, {0.393f, 0.867f}});
    // This small box is the outer edge of the rim, with some bounce for a ball that clips it. The
    // space between it and the backboard, from 0.393 to 0.93, is left open for the ball to fall
    // through.
    hoop.Box({{0.93f, 0.632f}, {0.98f, 0.656f}}).SetMaterial(PhysicsMaterial{.Friction = 0.3f, .Bounciness = 0.4f});
    HasHealth(hoop, 500, toughness::Hard);
    Glows(hoop);
    Breaks(hoop, wreckage::Sparks, {{"scrap_steel", 2}});

    auto& scoreboard = hoop.Add<SportScoreboardController>();
    const ObjectBuilder board = hoop.Child("Board", hoop.At({0.62f, 0.92f}));
    board.Sprite("playroom/hoop_board", 1);
    // The text is a child of the board and so moves with it. Its order of 2 keeps the digits in
    // front of the board, which is drawn at 1.
    auto& digits = board.Child("Score").Add<WorldText>();
    digits.Style.Size = 0.16f;
    digits.Color = Color::FromHex(0xFFC93C);
    digits.BoxSize = {0.36f, 0.18f};
    digits.SortingLayer = SortingLayer::Middle;
    digits.SortingOrder = 2;
    digits.SetText("0");
    scoreboard._scroreboard = board.GetNode();
    scoreboard._scoreText = digits;

    // The zone ends at 0.628, just under the rim's lower edge at 0.632, and is narrower than the
    // opening, so a ball that merely rests on the rim's edge is not inside it by its middle.
    hoop.Zone("Basket", {{0.47f, 0.583f}, {0.77f, 0.628f}}).Add<ScoreboardTrigger>()._scoreboardController = scoreboard;
}

}  // namespace

ObjectSheets PlayroomObjects() {
    // Made once and held here because two sheets need the same library: the pennant's as its own
    // looks, and the wagon's as the child of its looks.
    const Looks pennant = PennantLooks();
    return {
        {.Id = "ball", .Name = "Ball", .Picture = "playroom/ball_beach", .Build = BuildBall, .Looks = BallLooks()},
        {.Id = "toy_block",
         .Name = "Toy Block",
         .Picture = "playroom/block_red",
         .Build = BuildToyBlock,
         .Looks = ToyBlockLooks()},
        {"dice", "Dice", "playroom/dice", BuildDice},
        {"skittle", "Skittle", "playroom/skittle", BuildSkittle},
        {"bowling_ball", "Bowling Ball", "playroom/bowling_ball", BuildBowlingBall},
        {"party_cone", "Party Cone", "playroom/party_cone", BuildPartyCone},
        {"teddy", "Teddy", "playroom/teddy", BuildTeddy},
        // Soft and swaddled, so it bounces like the teddy; the daily rewards give it.
        {"baby", "Baby", "playroom/baby", BuildTeddy},
        {.Id = "wagon",
         .Name = "Wagon",
         .Picture = "playroom/wagon_red",
         .Build = BuildWagon,
         .Looks = WagonLooks(pennant)},
        {.Id = "pennant",
         .Name = "Pennant",
         .Picture = "playroom/wagon_flag_red",
         .Build = BuildPennant,
         .Looks = pennant},
        {.Id = "toy_brick",
         .Name = "Toy Brick",
         .Picture = "playroom/brick_red",
         .Build = [](ObjectBuilder& brick) { BuildBrick(brick, 2); },
         .Looks = BrickLooks("brick")},
        {.Id = "long_toy_brick",
         .Name = "Long Toy Brick",
         .Picture = "playroom/brick_long_red",
         .Build = [](ObjectBuilder& brick) { BuildBrick(brick, 4); },
         .Looks = BrickLooks("brick_long")},
        {"basketball_hoop", "Basketball Hoop", "playroom/hoop", BuildHoop},
        {"rubber_duck", "Rubber Duck", "playroom/rubber_duck", BuildRubberDuck},
    };
}

}  // namespace plonx
