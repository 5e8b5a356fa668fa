#include "engine/render/renderers/sorting.h"

#include <algorithm>
#include <array>

#include "engine/core/per_run.h"
#include "engine/core/prefetch.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

/// Up to this many members that have come out of order are moved to their places, rather than the list sorted anew.
constexpr std::ptrdiff_t FewOutOfOrder = 8;

constexpr std::array<std::string_view, 7> LayerNames{"Background", "Back",    "Default", "Middle",
                                                     "Front",      "Effects", "Overlay"};

/// `Sorted::IsDrawnBefore`, inline for the walks over whole lists.
[[gnu::always_inline]] inline bool IsDrawnFirst(const Sorted& member, const Sorted& other) {
    if (member.SortingLayer != other.SortingLayer) {
        return member.SortingLayer < other.SortingLayer;
    }
    if (member.SortingOrder != other.SortingOrder) {
        return member.SortingOrder < other.SortingOrder;
    }
    const float z = member.GetNode().Z();
    const float otherZ = other.GetNode().Z();
    return z != otherZ ? z > otherZ : member.InstanceId() < other.InstanceId();
}

SortingGroup* GroupOf(const Sorted& member) {
    const Node& node = member.GetNode();
    return SortingGroup::Above(member.As<SortingGroup>() ? node.Parent() : &node);
}

/// What stands for a node in the drawing order, after the groups that it is in, outermost first.
std::vector<const Sorted*> PathOf(const Node& node) {
    std::vector<const Sorted*> path;
    const Sorted* member = node.GetComponentInChildren<Renderer>();
    for (member = member ? member : SortingGroup::Above(&node); member; member = GroupOf(*member)) {
        path.insert(path.begin(), member);
    }
    return path;
}

}  // namespace

std::optional<SortingLayer> FindSortingLayer(std::string_view name) {
    const auto found = std::ranges::find(LayerNames, name);
    if (found == LayerNames.end()) {
        return std::nullopt;
    }
    return static_cast<SortingLayer>(found - LayerNames.begin());
}

std::string_view SortingLayerName(SortingLayer layer) {
    return LayerNames[static_cast<std::size_t>(layer)];
}

SortedList::~SortedList() {
    for (const Entry& entry : _members) {
        entry.Member->_list = nullptr;
    }
}

void SortedList::Add(Sorted& member) {
    if (member._list) {
        member._list->Remove(member);
    }
    member._list = this;
    member._index = _members.size();
    _members.push_back({&member, member.As<SortingGroup>()});
    _changed = true;
}

void SortedList::Remove(Sorted& member) {
    _members[member._index] = _members.back();
    _members[member._index].Member->_index = member._index;
    _members.pop_back();
    member._list = nullptr;
    _changed = true;
}

// Most frames change nothing in the order, so one walk compares each member with the one before it, fetching ahead,
// and looks into the groups on the way. Past a member out of order, only the groups are looked into.
bool SortedList::Refresh() {
    bool changed = std::exchange(_changed, false);
    // Refreshing a group changes none of the entries here.
    const Entry* const entries = _members.data();
    const std::size_t count = _members.size();
    if (count == 0) {
        return changed;
    }
    for (std::size_t i = 0; i < std::min(count, PrefetchLead); ++i) {
        Prefetch(entries[i].Member, sizeof(Sorted));
    }
    std::size_t outOfOrder = count;
    const Sorted* previous = nullptr;
    std::size_t i = 0;
    for (; i < count; ++i) {
        if (i + PrefetchLead < count) {
            Prefetch(entries[i + PrefetchLead].Member, sizeof(Sorted));
        }
        const Entry& entry = entries[i];
        if (entry.Group) {
            changed |= entry.Group->_members.Refresh();
        }
        if (previous && IsDrawnFirst(*entry.Member, *previous)) {
            outOfOrder = i++;
            break;
        }
        previous = entry.Member;
    }
    for (; i < count; ++i) {
        if (entries[i].Group) {
            entries[i].Group->_members.Refresh();
        }
    }
    if (outOfOrder == count) {
        return changed;
    }
    SortFrom(outOfOrder);
    return true;
}

void SortedList::AppendRenderers(std::vector<Renderer*>& ordered) const {
    for (const Entry& entry : _members) {
        if (entry.Group) {
            entry.Group->_members.AppendRenderers(ordered);
        } else {
            ordered.push_back(static_cast<Renderer*>(entry.Member));
        }
    }
}

void SortedList::SortFrom(std::size_t outOfOrder) {
    const auto isBefore = [](const Entry& a, const Entry& b) { return IsDrawnFirst(*a.Member, *b.Member); };
    // The order is total, so that any way of sorting gives the same list. From frame to frame few members come out
    // of order, most of them placed since the last at the end, and so each of those is moved to its place.
    auto next = _members.begin() + static_cast<std::ptrdiff_t>(outOfOrder);
    auto firstMoved = next;
    for (std::ptrdiff_t moved = 0; next != _members.end(); ++next) {
        if (!isBefore(*next, *(next - 1))) {
            continue;
        }
        if (++moved > FewOutOfOrder) {
            std::ranges::sort(_members, isBefore);
            firstMoved = _members.begin();
            break;
        }
        const auto place = std::upper_bound(_members.begin(), next, *next, isBefore);
        std::rotate(place, next, next + 1);
        firstMoved = std::min(firstMoved, place);
    }
    for (auto i = static_cast<std::size_t>(firstMoved - _members.begin()); i < _members.size(); ++i) {
        _members[i].Member->_index = i;
    }
}

Sorted::~Sorted() {
    if (_list) {
        _list->Remove(*this);
    }
}

bool Sorted::IsDrawnBefore(const Sorted& other) const {
    return IsDrawnFirst(*this, other);
}

void Sorted::OnEnable() {
    PlaceAgain();
}

void Sorted::OnDisable() {
    if (_list) {
        _list->Remove(*this);
    }
}

void Sorted::OnParentChanged() {
    PlaceAgain();
}

// Its group is looked up at the next frame, by when all the nodes around it have settled.
void Sorted::PlaceAgain() {
    if (IsActiveAndEnabled() && !IsDormant()) {
        DrawOrder::Get()._newcomers.Add(*this);
    }
}

SortingGroup* SortingGroup::Above(const Node* node) {
    for (; node; node = node->Parent()) {
        auto* group = node->GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled()) {
            return group;
        }
    }
    return nullptr;
}

void SortingGroup::OnEnable() {
    for (Sorted* member : GetNode().GetComponentsInChildren<Sorted>()) {
        member->PlaceAgain();
    }
}

void SortingGroup::OnDisable() {
    Sorted::OnDisable();
    while (!_members.IsEmpty()) {
        Sorted& member = _members.Last();
        _members.Remove(member);
        member.PlaceAgain();
    }
}

DrawOrder& DrawOrder::Get() {
    return PerRun<DrawOrder>();
}

const std::vector<Renderer*>& DrawOrder::Renderers() {
    PlaceNewcomers();
    if (_ungrouped.Refresh()) {
        _ordered.clear();
        _ungrouped.AppendRenderers(_ordered);
    }
    return _ordered;
}

void DrawOrder::PlaceNewcomers() {
    while (!_newcomers.IsEmpty()) {
        Sorted& member = _newcomers.Last();
        SortingGroup* group = GroupOf(member);
        (group ? group->_members : _ungrouped).Add(member);
    }
}

bool IsDrawnBehind(const Node& node, const Node& other) {
    return std::ranges::lexicographical_compare(PathOf(node), PathOf(other),
                                                [](const Sorted* a, const Sorted* b) { return a->IsDrawnBefore(*b); });
}

}  // namespace engine
