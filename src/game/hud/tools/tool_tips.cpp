/*
 * Finds the texts and the tutorial page for a tool from its runtime type. `For` walks the
 * `Entries` table from the top and returns the tips of the first entry whose `Matches` accepts the
 * tool. `TutorialPath` makes its own type checks and does not use the table. The tips are views of
 * string literals, so they can be copied and kept freely.
 */
#include "game/hud/tools/tool_tips.h"

#include "game/functions_tools/joints/spawnable_tool_data.h"
#include "game/functions_tools/tools/tool_data.h"

namespace plonx {

namespace {

// Rope tools share one data class, so a bridge is told from a rope by this tutorial path. Changing
// the path in the data without changing it here would give the bridge the text of the steel rope.
constexpr std::string_view RopeBridgePath = "ropebridgemode";

// The cast also accepts classes derived from `Data`, so an entry for a base class has to stand
// below those for its derived classes.
template <class Data>
bool Is(const AbstractToolData& tool) {
    return dynamic_cast<const Data*>(&tool) != nullptr;
}

// This check has to come before the plain `RopeToolData` entry, which accepts bridges as well. A
// rope with the path "ropebridgemode" stops here; one with another path fails the comparison and
// goes on to the steel rope.
bool IsRopeBridge(const AbstractToolData& tool) {
    const auto* rope = dynamic_cast<const RopeToolData*>(&tool);
    return rope && rope->PathForTutorial == RopeBridgePath;
}

// Both steps get the same text, so the tip does not change when the finger lands on an object.
// `Note` stays empty.
constexpr ToolTips Tapping(std::string_view tip) {
    return {.AttachTheBeginning = tip, .AttachTheEnd = tip};
}

// For tools worked by dragging from one object to another: the given tip explains the start, and
// the shared second one the end.
constexpr ToolTips Connecting(std::string_view tip) {
    return {tip, "Now drag the finger to another object and release the finger to end connection."};
}

// The test is a plain function pointer, which lets the table be built at compile time and mix the
// `Is` template with `IsRopeBridge`.
struct Entry {
    bool (*Matches)(const AbstractToolData&);
    ToolTips Tips;
};

/// The first that matches holds.
constexpr Entry Entries[] = {
    {Is<NailToolData>,
     Tapping("Nail Pin is used to pin an object to the background. Tap on the object you want to pin.")},
    {Is<StapleToolData>,
     Tapping("Staple is used to attach one object over another object or to the background in a stiff way. "
             "Tap on the object you want to staple.")},
    {Is<HingeJointToolData>, Tapping("Hinge Joint is used to attach one object over another object in a rotatable way. "
                                     "Tap on the object where you want to create a hinge.")},
    {Is<HingeHitchToolData>,
     Connecting("Hinge Hitch is used to connect two objects with a hitch with rotatable joints. "
                "Tap and hold the finger on one object to start connection.")},
    {Is<PhaseLinkData>,
     Connecting("Passthrough Link is used to connect two objects with a link that makes them pass through each other. "
                "Tap and hold the finger on one object to start connection.")},
    {Is<RigidHitchToolData>, Connecting("Rigid Hitch is used to connect two objects with a hitch in a stiff way. "
                                        "Tap and hold the finger on one object to start connection.")},
    {IsRopeBridge, Connecting("Rope Bridge is used to connect two objects with a hanging bridge. "
                              "Tap and hold the finger on one object to start connection.")},
    {Is<RopeToolData>, Connecting("Steel Rope is used to connect two objects with a durable rope. "
                                  "Tap and hold the finger on one object to start connection.")},
    {Is<SpringToolData>, Connecting("Spring Hitch is used to connect two objects with an elastic band. "
                                    "Tap and hold the finger on one object to start connection.")},
    {Is<CommandWireData>,
     {"Activation Wire is used to send activation signal from a button to the activated object. "
      "Tap and hold the finger on the item “Activation Button” to start connection.",
      "Now drag the finger to the activated object and release the finger to end connection."}},
    {Is<EraserToolData>, Tapping("Tap on the object you want to delete from the scene.")},
    {Is<TeamMemberToolData>, {}},
    {Is<LayerToolData>, {.Note = "Tap on the object you want to bring forward or send back."}},
    {Is<AbstractObjectFunctionToolData>, {.Note = "Cleared. Tap Done to play on."}},
};

}  // namespace

ToolTips ToolTips::For(const AbstractToolData& tool) {
    // An entry with empty tips still ends the search. The team tool therefore gets no text and
    // never reaches the general entries below it.
    for (const Entry& entry : Entries) {
        if (entry.Matches(tool)) {
            return entry.Tips;
        }
    }
    // A tool that no entry accepts gets empty tips, which hide both the tip and the note in the
    // border.
    return {};
}

// The result points into the tool's own data, so it must not be kept longer than the tool.
const std::string* ToolTips::TutorialPath(const AbstractToolData& tool) {
    if (const auto* simple = dynamic_cast<const SpawnableSimpleToolData*>(&tool)) {
        return &simple->PathForTutorial;
    }
    if (const auto* connecting = dynamic_cast<const SpawnableConnectingToolData*>(&tool)) {
        return &connecting->PathForTutorial;
    }
    return nullptr;
}

}  // namespace plonx
