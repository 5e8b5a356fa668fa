#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// The player's skip-it tickets, each of which stands in for a rewarded advertisement. Kept enciphered under
/// "XN_BA" and written at every change. Lives for the whole run.
class SkipItProvider final : public Object {
public:
    static constexpr const char* SkipItKey = "XN_BA";

    /// Reads the stored balance; one that does not read counts as 0, with a log line.
    SkipItProvider();

    /// No floor of its own: callers spend a ticket only while the balance is above 0.
    int SkipCount() const { return _skipCount; }
    /// Adds, or with a negative count takes away; stores the new balance and raises `CountUpdated` with it.
    void AddSkipIt(int count);
    void UseSkipIt() { AddSkipIt(-1); }

    Event<int> CountUpdated;

private:
    int _skipCount = 0;
};

}  // namespace plonx
