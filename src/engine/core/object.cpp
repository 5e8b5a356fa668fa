#include "engine/core/object.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

// Slot 0 is that of an empty reference, and slot 1 that of an object which retired before anything referred to it.
constexpr std::uint32_t ReservedGenerations[] = {1, 1};
constexpr Handle NeverAlive{1, 0};

struct SlotTable {
    std::vector<std::uint32_t> Generations{std::begin(ReservedGenerations), std::end(ReservedGenerations)};
    std::vector<std::uint32_t> FreeSlots;
};

/// Never destroyed, since an object may outlive any other static.
SlotTable& Slots() {
    static auto* const table = new SlotTable();
    return *table;
}

struct WholeRun final : Object {};

}  // namespace

const std::uint32_t* detail::Generations = ReservedGenerations;

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (_identity.IsAlive()) {
        ++Slots().Generations[_identity.Slot];
        Slots().FreeSlots.push_back(_identity.Slot);
    } else if (_identity.Slot == 0) {
        _identity = NeverAlive;
    }
}

Handle Object::Enrol() const {
    SlotTable& table = Slots();
    if (table.FreeSlots.empty()) {
        table.FreeSlots.push_back(static_cast<std::uint32_t>(table.Generations.size()));
        table.Generations.push_back(1);
        detail::Generations = table.Generations.data();
    }
    const std::uint32_t slot = table.FreeSlots.back();
    table.FreeSlots.pop_back();
    _identity = {slot, table.Generations[slot]};
    return _identity;
}

void detail::ThrowDeadReference() {
    throw DeadReference();
}

Handle detail::IdentityOf(const Object* target) {
    if (!target) {
        throw std::logic_error("Only an Object can be referred to, or own something");
    }
    return target->Identity();
}

Owner RunOwner() {
    return PerRun<WholeRun>();
}

}  // namespace engine
