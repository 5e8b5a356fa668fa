/*
 * Checks the draw list that Rendering builds for a frame against one built from the same scene by
 * a slow and simple walk. Box, Correct and Forget change the scene and the fixture's own record of
 * it together, and DrawPlainly draws from that record. After each change two frames are built both
 * ways, and AreSame compares their vertices, indices and batches. The changes build on one
 * another, so their order in the table matters. A last test checks which renderers draw in the
 * world and which at their node.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "engine/render/lights/light.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/trail_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

// A frame's draw list is checked against one built by the plainest walk: every renderer sorted afresh by the
// groups that it is in, each transform found by climbing to the nearest correction, each box tested in full.
class DrawingWalk : public RenderTest {
protected:
    // Boxes must be made here and not with AddBox alone, or the plain walk will not know of them
    // and the two lists will differ.
    SpriteRenderer& Box(Node& node, int order, Vec2 size = {6, 6}) {
        // The red part follows the order, so two boxes of different orders that change places
        // mostly differ in their vertices' bytes as well.
        SpriteRenderer& box = AddBox(node, size, Color{0.1f * static_cast<float>(order % 10), 0.5f, 0.8f});
        box.SortingOrder = order;
        _boxes.push_back(&box);
        return box;
    }

    // Sets the correction on the node and in the map in one go. Passing nullopt takes it out of
    // both.
    void Correct(Node& node, std::optional<Affine> correction) {
        node.SetDrawCorrection(correction);
        if (correction) {
            _corrections[&node] = *correction;
        } else {
            _corrections.erase(&node);
        }
    }

    void Forget(Node& node) {
        // The pointers to all that lies at or below the node are dropped before it is destroyed,
        // while the nodes can still be asked where they are.
        std::erase_if(_boxes, [&](const SpriteRenderer* box) { return box->GetNode().IsAtOrBelow(node); });
        std::erase_if(_corrections, [&](const auto& entry) { return entry.first->IsAtOrBelow(node); });
        node.Destroy();
    }

    Affine PlainDrawMatrix(const Node& node) const {
        // The climb starts at the node itself and stops at the first correction. Corrections
        // further up are not multiplied in, so the nearest one replaces them.
        for (const Node* above = &node; above; above = above->Parent()) {
            if (const auto found = _corrections.find(above); found != _corrections.end()) {
                return found->second * node.LocalToWorld();
            }
        }
        return node.LocalToWorld();
    }

    // The box's place in the sorting, from the outermost group down to the box itself.
    static std::vector<const Sorted*> PathOf(const SpriteRenderer& box) {
        std::vector<const Sorted*> path{&box};
        // Each further search starts at the parent of the group's node, so that it climbs past the
        // group just found.
        for (SortingGroup* group = SortingGroup::Above(&box.GetNode()); group;
             group = SortingGroup::Above(group->GetNode().Parent())) {
            // Groups are found from the inside out, so each goes in front.
            path.insert(path.begin(), group);
        }
        return path;
    }

    void DrawPlainly(DrawList& list) const {
        std::vector<SpriteRenderer*> order;
        std::ranges::copy_if(_boxes, std::back_inserter(order), [](auto* box) { return box->IsActiveAndEnabled(); });
        // The first place where two paths differ decides. A box in a group is therefore measured
        // against outsiders by its group's order, and its own order counts only among members of
        // the same group.
        std::ranges::sort(order, [](const SpriteRenderer* a, const SpriteRenderer* b) {
            return std::ranges::lexicographical_compare(
                PathOf(*a), PathOf(*b), [](const Sorted* x, const Sorted* y) { return x->IsDrawnBefore(*y); });
        });
        const Vec2 size = Screen::Size();
        list.Reset(size);
        const Affine toPixels = _camera.WorldToPixels(size);
        list.BeginView({.ToPixels = toPixels, .Clear = _camera.Background, .Ambient = Light::Ambient()});
        const Rect screen{{0, 0}, size};
        // Lights are drawn once, just before the first box that is seen, so a frame in which
        // nothing is seen has none.
        bool lit = false;
        for (SpriteRenderer* box : order) {
            const Affine transform = PlainDrawMatrix(box->GetNode());
            const Rect area = box->LocalBounds();
            // A box counts as seen when its centre is on the screen or its bounds come within 2
            // pixels of it. The centre is tested on its own, as the first and cheaper question.
            const bool seen = screen.Contains(toPixels.Point(transform.Point(area.Center()))) ||
                              (toPixels * transform).Bounds(area).Overlaps(screen.Expanded(2));
            if (!_camera.Sees(box->GetNode().Layer()) || !seen) {
                continue;
            }
            if (!std::exchange(lit, true)) {
                Light::DrawAll(list);
            }
            box->Draw(list, transform, box->Material);
        }
        // AreSame compares how many views there are, and the built frame closes with one more
        // after the camera's.
        list.BeginView();
    }

    static testing::AssertionResult AreSame(const DrawList& drawn, const DrawList& plain) {
        // The sizes are compared first, so memcmp does not read past the shorter list. Comparing
        // bytes means that even the last bit of a rounding must agree.
        const auto bytesEqual = [](auto a, auto b) {
            return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
        };
        if (!bytesEqual(drawn.Vertices(), plain.Vertices()) || !bytesEqual(drawn.Indices(), plain.Indices())) {
            return testing::AssertionFailure() << drawn.Vertices().size() << " vertices against "
                                               << plain.Vertices().size() << ", or other bits in them";
        }
        const auto batches = drawn.Batches();
        const auto others = plain.Batches();
        const auto sameSlots = [](const DrawList::TextureSlots& a, const DrawList::TextureSlots& b) {
            return a.Textures == b.Textures && a.Count == b.Count;
        };
        const auto sameBatch = [&](const DrawList::Batch& a, const DrawList::Batch& b) {
            return a.Pass == b.Pass && a.FirstIndex == b.FirstIndex && a.IndexCount == b.IndexCount &&
                   sameSlots(a.Images, b.Images) && sameSlots(a.Masks, b.Masks) && a.Scissor.Min == b.Scissor.Min &&
                   a.Scissor.Max == b.Scissor.Max && a.StencilDepth == b.StencilDepth && a.HasEffects == b.HasEffects &&
                   a.HasDistanceFields == b.HasDistanceFields;
        };
        // The views themselves are not compared, only how many there are.
        if (!std::ranges::equal(batches, others, sameBatch) || drawn.Views().size() != plain.Views().size()) {
            return testing::AssertionFailure() << batches.size() << " batches against " << others.size();
        }
        return testing::AssertionSuccess();
    }

    // In the order they were made, which the changes below rely on when they name boxes by index.
    std::vector<SpriteRenderer*> _boxes;
    // The plain walk's own copy of the corrections, so that it does not have to trust what the
    // nodes have stored.
    std::map<const Node*, Affine> _corrections;
};

TEST_F(DrawingWalk, DrawsWhatThePlainestWalkDrawsAsTheSceneChanges) {
    // Two characters of a few parts in groups, one group inside another, props loose, one off the screen.
    std::vector<Node*> bodies;
    // Makes 2 × 4 × 3 = 24 boxes. The box at 12 × object + 3 × part + layer belongs to that layer
    // of that part.
    for (int object = 0; object < 2; ++object) {
        Node& root = AddNode({30.0f + 40.0f * static_cast<float>(object), 50});
        root.AddComponent<SortingGroup>().SortingOrder = object;
        for (int part = 0; part < 4; ++part) {
            Node& body = root.AddChild("Body", {static_cast<float>(part * 5 - 8), static_cast<float>(part * 3)});
            // Even the identity counts as a correction, and having an entry in the map is what
            // lets swing turn this body.
            Correct(body, Affine{});
            bodies.push_back(&body);
            for (int layer = 0; layer < 3; ++layer) {
                // The orders run from 0 to 4 and repeat: the second part gets 3, 4 and 0. Boxes of
                // different parts thus interleave within their group, and some tie.
                Box(body.AddChild("Sprite"), (part * 3 + layer) % 5);
            }
        }
        root.Children()[1]->AddComponent<SortingGroup>().SortingOrder = 2;
    }
    std::vector<Node*> props;
    for (int prop = 0; prop < 6; ++prop) {
        props.push_back(&AddNode({10.0f + 15.0f * static_cast<float>(prop), 20}));
        Box(*props.back(), prop % 3, {8, 4});
    }
    // Off the screen, as most of what is not drawn is: scenery that stands still.
    Node& awayParent = AddNode({400, 50});
    Node& away = awayParent.AddChild("Away");
    SpriteRenderer& awayBox = Box(away, 1);
    // A correction above it that brings it onto the screen.
    const auto correctAwayOn = [&] {
        Affine on;
        // Brings the parent's place from (400, 50) to (60, 40), inside the screen of 100 × 100.
        on.Origin = {-340, -10};
        Correct(awayParent, on);
    };

    // Moves things without changing what exists or how it sorts, so that each frame has new
    // transforms to get right.
    const auto swing = [&](int frame) {
        const float t = static_cast<float>(frame);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->SetLocalRotation(t * 7.0f + static_cast<float>(i));
            // A turn of a few degrees about the middle of the screen, and a little way on.
            const Vec2 turn = DirectionOf(static_cast<float>(frame % 5) - 2.3f);
            Affine correction{turn, Perpendicular(turn)};
            // Picks the origin so that the point (50, 50) lands on (50.25, 49.9) however far the
            // correction turns.
            correction.Origin = Vec2(50.25f, 49.9f) - correction.Vector({50, 50});
            // A body whose correction was taken away stays without one until a change gives it
            // back.
            if (_corrections.contains(bodies[i])) {
                Correct(*bodies[i], correction);
            }
        }
        props[frame % props.size()]->SetPosition({10.0f + t * 3.0f, 30.0f + t});
    };
    struct Change {
        const char* What;
        std::function<void()> Make;
    };
    // Set by one change and used by later ones, so the entries cannot be moved about freely.
    Node* added = nullptr;
    SpriteRenderer* last = nullptr;
    const std::vector<Change> changes{
        {"nothing changes", [] {}},
        // Neither of these puts any member out of order.
        {"one arrives last", [&] { last = &Box(AddNode({50, 45}), 40); }},
        {"the last leaves", [&] { last->SetEnabled(false); }},
        {"renderers arrive",
         [&] {
             added = &AddNode({50, 70});
             added->AddComponent<SortingGroup>();
             for (int i = 0; i < 5; ++i) {
                 // The orders come as 4, 3, 2, 1, 0, the reverse of how the boxes are made, so
                 // they cannot simply be appended.
                 Box(added->AddChild("New", {static_cast<float>(i), 0}), 4 - i);
             }
             // A second renderer on a node that already has one.
             Box(*props[0], 7);
         }},
        {"renderers leave",
         [&] {
             Forget(*props.back());
             props.pop_back();
             Forget(last->GetNode());
             // Takes one out of the middle of its group, where the others have to close up.
             Forget(*added->Children()[2]);
             _boxes[3]->SetEnabled(false);
         }},
        {"orders, layers and depths change",
         [&] {
             _boxes[0]->SortingOrder = 9;
             _boxes[7]->SortingLayer = SortingLayer::Front;
             added->GetComponent<SortingGroup>()->SortingLayer = SortingLayer::Back;
             // Makes the two orders tie, so that the depth set on the next line can decide between
             // them.
             _boxes[10]->SortingOrder = _boxes[11]->SortingOrder;
             _boxes[10]->GetNode().SetZ(-1);
             props[1]->SetZ(2);
         }},
        {"nodes change parents",
         [&] {
             bodies[2]->SetParent(bodies[5]->Parent());
             // A loose prop moves into a group and under a body's correction in one step.
             props[2]->SetParent(bodies[0]);
             added->Children()[0]->SetParent(nullptr);
             bodies[6]->SetParent(nullptr);
         }},
        {"nodes and groups hide",
         [&] {
             bodies[1]->SetActive(false);
             // Hidden by the camera's mask while still active, unlike the body above.
             props[3]->SetLayer(7);
             _camera.CullingMask = ~MaskOf(7);
             added->GetComponent<SortingGroup>()->SetEnabled(false);
         }},
        {"corrections come and go",
         [&] {
             Correct(*bodies[3], std::nullopt);
             Correct(*props[4], Affine{});
             // The bodies below have corrections of their own, which win over this one. The fourth
             // has just lost its own and now takes this one.
             Correct(*bodies[0]->Parent(), Affine{});
             props[1]->SetParent(bodies[4]);
         }},
        {"all comes back",
         [&] {
             bodies[1]->SetActive(true);
             _camera.CullingMask = AllLayers;
             added->GetComponent<SortingGroup>()->SetEnabled(true);
             _boxes[3]->SetEnabled(true);
             Correct(*bodies[3], Affine{});
         }},
        // What was off the screen and still comes on, in every way that it can, and goes off again.
        {"its parent moves it on", [&] { awayParent.SetPosition({60, 40}); }},
        {"its parent moves it off", [&] { awayParent.SetPosition({400, 50}); }},
        {"its node moves on", [&] { away.SetLocalPosition({-340, -10}); }},
        {"its node moves off", [&] { away.SetLocalPosition({}); }},
        {"a correction above leaves it off", [&] { Correct(awayParent, Affine{}); }},
        {"the correction's value moves it on", correctAwayOn},
        {"the correction goes", [&] { Correct(awayParent, std::nullopt); }},
        {"a correction comes elsewhere", [&] { Correct(*props[2], Affine{}); }},
        {"a correction that moves it on comes at once", correctAwayOn},
        {"that correction goes", [&] { Correct(awayParent, std::nullopt); }},
        {"it grows onto the screen", [&] { awayBox.SetSize(Vec2{700, 6}); }},
        {"it shrinks", [&] { awayBox.SetSize(Vec2{6, 6}); }},
        {"the view moves to it", [&] { _camera.GetNode().SetPosition({380, 50}); }},
        {"the view moves back", [&] { _camera.GetNode().SetPosition({50, 50}); }},
        {"the view zooms out to it", [&] { _camera.OrthographicSize = 400; }},
        {"the view zooms back", [&] { _camera.OrthographicSize = 50; }},
        {"the screen widens to it", [&] { Screen::SetSize(900, 100); }},
        {"the screen narrows", [&] { Screen::SetSize(100, 100); }},
        {"it is taken onto a parent on the screen", [&] { away.SetParent(props[0], Keep::LocalPose); }},
        {"it is taken back", [&] { away.SetParent(&awayParent, Keep::LocalPose); }},
        {"its parent moves it on while it is elsewhere",
         [&] {
             // All three steps happen between two frames. The box ends under its old parent, and
             // what was known of its place there must not be used again, because the parent has
             // moved since.
             away.SetParent(props[1], Keep::LocalPose);
             away.SetParent(&awayParent, Keep::LocalPose);
             awayParent.SetPosition({40, 40});
         }},
        {"its parent moves it off again", [&] { awayParent.SetPosition({400, 50}); }},
        // Twins with the same pose history and bounds, one off the screen: where the order changes, the one on the
        // screen takes the place where the other was found off it.
        {"twins arrive, one off the screen",
         [&] {
             Node& twins = AddNode({50, 50});
             Box(twins.AddChild("Off", {400, 0}), 20);
             Box(twins.AddChild("On", {0, 0}), 21);
         }},
        {"the twin on the screen takes the other's place",
         [&] {
             // The two orders are swapped: the twin on the screen goes from 21 to 20, and the
             // other from 20 to 21.
             _boxes[_boxes.size() - 2]->SortingOrder = 21;
             _boxes.back()->SortingOrder = 20;
         }},
    };
    DrawList plain;
    int frame = 0;
    for (const Change& change : changes) {
        change.Make();
        // The first frame shows the change itself. The second has no change but swing's, so it
        // shows whether what was kept from the first still holds.
        for (int again = 0; again < 2; ++again) {
            _runtime.RunFrame();
            // Comes after the frame has run and before it is drawn, so the draw list must pick up
            // poses that changed this late.
            swing(++frame);
            const DrawList& drawn = Rendering::Get().BuildFrame();
            DrawPlainly(plain);
            EXPECT_TRUE(AreSame(drawn, plain)) << change.What << ", frame " << frame;
        }
    }
    // Guards against two lists that agree because both are empty or nearly so: 29 boxes are drawn
    // at the end, with four vertices each.
    EXPECT_EQ(plain.Vertices().size(), 4u * 29);
}

// Only the kinds of renderer whose points may be in the world are asked whether they are; every other one is drawn
// where its node is, moved by the correction above it.
TEST_F(DrawingWalk, DrawsInTheWorldOnlyWhatMayDrawThere) {
    Node& body = AddNode({20, 30});
    body.SetRotation(30);
    Affine correction{DirectionOf(4), Perpendicular(DirectionOf(4))};
    correction.Origin = {0.5f, -0.25f};
    // Set on the node directly, since this test does not use the plain walk.
    body.SetDrawCorrection(correction);
    Node& part = body.AddChild("Part", {3, 1});
    // The correction goes on the left: it acts on the part after its place in the world is known,
    // though it is set on the parent.
    const Affine drawn = correction * part.LocalToWorld();
    const auto sameBits = [](const Affine& a, const Affine& b) { return std::memcmp(&a, &b, sizeof(Affine)) == 0; };

    EXPECT_TRUE(sameBits(AddBox(part, {2, 2}).DrawTransform(), drawn));
    auto& particles = part.AddComponent<ParticleSystem>();
    // Particles start out in world space, so neither the node nor the correction moves them. Once
    // WorldSpace is off they follow both, as the box does.
    EXPECT_TRUE(sameBits(particles.DrawTransform(), Affine{}));
    particles.WorldSpace = false;
    EXPECT_TRUE(sameBits(particles.DrawTransform(), drawn));
    EXPECT_TRUE(sameBits(part.AddComponent<LineRenderer>().DrawTransform(), Affine{}));
    EXPECT_TRUE(sameBits(part.AddComponent<TrailRenderer>().DrawTransform(), Affine{}));
}

}  // namespace
}  // namespace engine
