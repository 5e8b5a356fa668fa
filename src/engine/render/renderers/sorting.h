#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Renderer;
class Sorted;
class SortingGroup;

/// The bands that the world is drawn in, furthest first.
enum class SortingLayer : std::uint8_t { Background, Back, Default, Middle, Front, Effects, Overlay };

/// The layer whose enumerator is spelt so.
std::optional<SortingLayer> FindSortingLayer(std::string_view name);
std::string_view SortingLayerName(SortingLayer layer);

/// The renderers and groups that are sorted against each other.
class SortedList {
public:
    SortedList() = default;
    ~SortedList();
    SortedList(const SortedList&) = delete;
    SortedList& operator=(const SortedList&) = delete;

    /// Takes the member out of the list that it was in.
    void Add(Sorted& member);
    void Remove(Sorted& member);
    /// Puts it and its groups back in order, and says whether the renderers that it appends have changed since the
    /// last call: a member has come, gone or moved, here or in a group.
    bool Refresh();
    /// Appends the renderers in it and in its groups, in the order of the last `Refresh`.
    void AppendRenderers(std::vector<Renderer*>& ordered) const;
    bool IsEmpty() const { return _members.empty(); }
    Sorted& Last() const { return *_members.back().Member; }

private:
    /// A member, and the same as a group, or null for a renderer: appending a renderer then reads nothing of it.
    struct Entry {
        Sorted* Member;
        SortingGroup* Group;
    };

    /// Sorts the members from the first that is drawn before the one ahead of it.
    void SortFrom(std::size_t outOfOrder);

    std::vector<Entry> _members;
    /// Whether a member has come or gone since the last `Refresh`.
    bool _changed = false;
};

/// What has a place in the drawing order: a renderer or a group. Among the members of one group, and among those in
/// none, the lower layer is drawn first, then the lower order, then the greater z, then what was made earlier.
class Sorted : public Component {
public:
    engine::SortingLayer SortingLayer = engine::SortingLayer::Default;

protected:
    /// For a renderer, whether its points may be in the world. Kept here, in the padding after the layer, so that
    /// a renderer grows no larger for it.
    bool _mayDrawInWorldSpace = false;

public:
    int SortingOrder = 0;

    ~Sorted() override;

    bool IsDrawnBefore(const Sorted& other) const;

protected:
    Sorted() = default;

    /// A class that overrides one of these calls it too.
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// One that is dormant has nothing to show, and is left out of the order until it calls `PlaceAgain`.
    virtual bool IsDormant() const { return false; }
    void PlaceAgain();

private:
    friend class SortedList;
    friend class SortingGroup;

    SortedList* _list = nullptr;
    std::size_t _index = 0;
};

/// Draws everything on its node and below together, at one layer and order. Groups nest. Disabling one ends
/// the grouping and hides nothing.
class SortingGroup final : public Sorted {
public:
    /// The nearest enabled group on a node or above it.
    static SortingGroup* Above(const Node* node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawOrder;
    friend class SortedList;

    SortedList _members;
};

/// Keeps every enabled renderer in drawing order from frame to frame.
class DrawOrder {
public:
    static DrawOrder& Get();

    /// Furthest first. Valid until the scenes change. Made again only where the order has changed.
    const std::vector<Renderer*>& Renderers();

private:
    friend class Sorted;

    void PlaceNewcomers();

    SortedList _ungrouped;
    SortedList _newcomers;
    std::vector<Renderer*> _ordered;
};

/// Whether what one node shows lies behind what another shows, going by each node's first renderer or, without
/// one, its group. For picking the topmost of several hits.
bool IsDrawnBehind(const Node& node, const Node& other);

}  // namespace engine
