/*
 * Tests lists whose cells can be tapped, scrolled and dragged. The Lists fixture fills "Library"
 * with ten entries, and EntryView turns the data of a cell into its label. Events raised by cells
 * and drop targets reach the Hud window, which words each one as a line; the fixture copies the
 * lines into the journal, where Heard reads them. A drag shows a Ghost as its preview, and Ghosts
 * finds it, so that the tests can tell whether a drag is still alive. Further parts such as
 * borders and scroll widgets are added to the same list where a test needs them.
 */
#include <ranges>

#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/signals.h"
#include "game/input_ui/drag/drag_area_layer.h"
#include "game/input_ui/lists/list_view_object.h"
#include "game/input_ui/lists/scroll_border.h"
#include "game/input_ui/lists/scroll_rect_panel.h"
#include "game/input_ui/lists/scroll_widget.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

struct Entry : BaseViewModel {
    std::string Name;
};

// The interface marks the entry as a folder, and a ListViewObject then uses its FolderTemplate.
struct Folder final : Entry, IFolderEntry {};

struct EntryView final : UIElement {
    Ref<UiText> Label;

    // No data at all is allowed and clears the label. Data of another type is refused with an
    // exception, on which the test with a mixed list relies.
    void OnDataContextChanged() override {
        const auto entry = DataContextAs<Entry>();
        if (DataContext() && !entry) {
            throw std::invalid_argument("No entry");
        }
        Label->SetText(entry ? entry->Name : "");
    }
};

/// Like the library's preview, it disposes itself when it is dropped.
struct Ghost final : ContentControl, ISpawnPreview {
    // Answers the question whether the drop may happen; false keeps the drag going.
    bool Fits = true;

    Ghost() { Handles("OnDoDrop", &Ghost::OnDoDrop); }
    void OnDoDrop(UIElement&, DragEventArgs&) { Dispose(); }
    bool CheckForSpawnPossibility() override { return Fits; }
};

// Yields "nothing" for null and also for data that is no Entry.
std::string NameOf(const DataRef& data) {
    return data.As<Entry>() ? data.As<Entry>()->Name : "nothing";
}

// Turns the events of the controls inside it into lines. The handlers are bound by event name, so
// a name must match the one that the control raises.
struct Hud final : Window {
    Event<std::string> OnHeard;

    Hud() {
        Handles("OnSelectionChanged", &Hud::OnSelectionChanged);
        Handles("OnShortClick", &Hud::OnShortClick);
        Handles("OnStartDragDrop", &Hud::OnStartDragDrop);
        Handles("PreviewDragEnter", &Hud::PreviewDragEnter);
        Handles("PreviewDragLeave", &Hud::PreviewDragLeave);
        Handles("PreviewDrop", &Hud::PreviewDrop);
        Handles("PreviewDoDrop", &Hud::PreviewDoDrop);
    }

    void OnSelectionChanged(UIElement&, SelectionChangedEventArgs& args) {
        // Names the first item of each side, and an empty side becomes "nothing". A first
        // selection thus reads "nothing to A", and a change reads "A to B".
        const auto name = [](const auto& items) { return NameOf(items.empty() ? nullptr : items[0]->DataContext()); };
        OnHeard.Fire(name(args.RemovedItems) + " to " + name(args.AddedItems));
    }
    void OnShortClick(UIElement& cell) { OnHeard.Fire("short " + NameOf(cell.DataContext())); }
    void OnStartDragDrop(UIElement& cell) { OnHeard.Fire("drag " + NameOf(cell.DataContext())); }
    void PreviewDragEnter(UIElement&, DragEventArgs&) { OnHeard.Fire("enter"); }
    void PreviewDragLeave(UIElement&, DragEventArgs&) { OnHeard.Fire("leave"); }
    void PreviewDrop(UIElement&, DragEventArgs&) { OnHeard.Fire("drop"); }
    void PreviewDoDrop(UIElement&, DragEventArgs& args) { OnHeard.Fire("done " + NameOf(args.Data)); }
};

// Cells are 120 high, so ten of them are far taller than the 600 of the list, which leaves room to
// scroll.
TemplatePtr Cell(std::string name) {
    return widgets::CellTemplate(std::move(name), {400, 120},
                                 [](UiBuilder cell) { widgets::AddContent<EntryView>(cell).Label = cell.Label(""); });
}

template <class T = Entry>
DataRef EntryNamed(std::string name) {
    const auto entry = std::make_shared<T>();
    entry->Name = std::move(name);
    return entry;
}

/// The list "Library" of the entries A to J at the left, an empty folder list "Menu" at the right, and between them,
/// at the top, a "Tray" that takes drops.
class Lists : public UiStage {
protected:
    void SetUp() override {
        Open([](UiBuilder host) {
            const UiBuilder hud = widgets::AddWindow<Hud>(host, "Hud");
            const UiBuilder library =
                widgets::ScrollingList(hud, "Library", Cell("Cell")).Size(400, 600).At(Align::Left);
            library.Content().Column();
            // Gives the library a drag template; "Menu" gets none here, so a test that wants one
            // there has to set it.
            widgets::DragSideways(library.Get<ListView>(),
                                  MakeTemplate("Ghost", [](Node& root) { UiBuilder(root).Add<Ghost>(); }));

            const auto menu = widgets::ScrollingList<ListViewObject>(hud, "Menu", Cell("Cell")).At(Align::Right);
            menu.Content().Column();
            menu.Get<ListViewObject>().FolderTemplate = Cell("Folder");

            hud.Child("Tray").Size(200, 200).At(Align::Top).TakesHits().Add<UIElement>().SetAllowDrop(true);
        });
        for (const char name : std::string_view("ABCDEFGHIJ")) {
            _entries.push_back(EntryNamed({name}));
        }
        Library().SetDataContext(DataRef::ListOf(_entries));
        Find<Hud>().OnHeard.Subscribe(this, [this](std::string line) { _journal.push_back(line); });
        // The frame lets the new cells be laid out before a test points at them.
        _player.RunFrames(1);
    }

    ListView& Library() const { return Find<ListView>("Library"); }
    float Scrolled() const { return Library().ScrollRect->Content->AnchoredPosition().y; }
    // Inactive previews are included, so an empty result means that none is left, not just that
    // none is seen.
    static std::vector<Ghost*> Ghosts() { return Scenes::FindComponents<Ghost>(Inactive::Include); }

    // Moves 12 units to the side, just past the distance at which a press turns into a drag.
    // Finger 0 stays down, and the caller goes on with it or lifts it.
    void DragOut(std::string_view label) {
        _player.Down(0, _player.PointOf(label));
        _player.Move(0, _player.PointOf(label) + Vec2(12, 0));
    }

    static constexpr Vec2 OnTray{960, 1000};
    std::vector<DataRef> _entries;
};

TEST_F(Lists, ATapSelectsAndASecondDeselects) {
    _player.Tap("A");
    _player.Tap("B");
    EXPECT_EQ(Library().SelectedIndex(), 1);
    EXPECT_EQ(Library().SelectedValue(), _entries[1]);
    EXPECT_EQ(Library().SelectedItem()->GetVisualState(), ButtonState::Pressed);
    _player.Tap("B");
    // The click is reported before the change of selection that it causes, also when the tap takes
    // the selection away.
    EXPECT_EQ(Heard(), (Lines{"short A", "nothing to A", "short B", "A to B", "short B", "B to nothing"}));
}

TEST_F(Lists, SelectionFromCode) {
    Library().SetSelectedValue(_entries[2]);
    // Index 10 is one past the last entry and is ignored, while -2 throws. The record button does
    // not clear the selection either, as its cell is no slow motion button yet; so C is still
    // selected.
    Library().SetSelectedIndex(10);
    EXPECT_THROW(Library().SetSelectedIndex(-2), std::invalid_argument);
    The::SignalBus().Fire<UiSignals::OnRecordButtonClick>();
    EXPECT_EQ(Library().SelectedIndex(), 2);

    Library().SelectedItem()->IsSlowMoButton = true;
    The::SignalBus().Fire<UiSignals::OnRecordButtonClick>();
    Library().SetSelectedIndex(3);
    // This entry has the same name but is another object. Values are compared by identity, so it
    // is not found and the selection is cleared.
    Library().SetSelectedValue(EntryNamed("D"));
    EXPECT_EQ(Heard(), (Lines{"nothing to C", "C to nothing", "nothing to D", "D to nothing"}));
}

TEST_F(Lists, NewDataStartsAtTheTopAndSkipsWhatACellRefuses) {
    // Scrolls to the end, which puts A out of view. The new data then has to bring the list back
    // to the top.
    Library().UpdateScrollRectPosition();
    EXPECT_FALSE(_player.CanPress("A"));

    const LogCapture log;
    // EntryView throws for a number. Nine of the ten cells have to remain, in the list as well as
    // among the children of the container, so no half-made cell stays behind.
    _entries[0] = std::make_shared<int>(1);
    Library().SetDataContext(DataRef::ListOf(_entries));
    _player.RunFrames(2);
    EXPECT_TRUE(log.Contains("No entry"));
    EXPECT_EQ(Library().List().size(), 9u);
    EXPECT_EQ(Library().ContentContainer->Children().size(), 9u);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(Lists, AHandlerMayRefillTheListInTheMiddleOfAClick) {
    // The handler replaces the data while the list is still busy with the click on A. The
    // selection of A is then taken back, and the new cell has to take clicks as usual.
    Find<Hud>().OnHeard.Subscribe(this, [this](std::string line) {
        if (line == "nothing to A") {
            Library().SetDataContext(DataRef::ListOf(std::vector{EntryNamed("Z")}));
        }
    });
    _player.Tap("A");
    _player.Tap("Z");
    EXPECT_EQ(Heard(), (Lines{"short A", "nothing to A", "A to nothing", "short Z", "nothing to Z"}));
}

TEST_F(Lists, APressBecomesAClickAScrollOrADrag) {
    struct Case {
        const char* Name;
        Vec2 Move;
        float Hold;
        Lines Expected;
    };
    // A move to the left lies at -90 degrees, inside this range, and so does not start a drag.
    // Moves to the right are not affected.
    Library().HideAngleRange = {{-100, -80}};
    // The cases mark the limits: 10 units for 0.08 seconds are a click, while 11 units, or 0.15
    // seconds without a move, start a drag. They run on the same list, so C is still selected from
    // the first case when the last one taps it again.
    const Case cases[] = {
        {"a brief wobble", {10, 0}, 0.08f, {"short C", "nothing to C"}},
        {"a still hold", {0, 0}, 0.15f, {"drag C", "done C"}},
        {"a move to the side", {11, 0}, 0, {"drag C", "done C"}},
        {"a move along the list", {0, 40}, 0.3f, {}},
        {"a move in a hidden direction", {-40, 0}, 0.3f, {"short C", "C to nothing"}},
    };
    for (const Case& c : cases) {
        // The point is looked up anew for each case, because the move along the list scrolls the
        // cells.
        const Vec2 start = _player.PointOf("C");
        _player.Down(0, start);
        _player.Move(0, start + c.Move);
        _player.Wait(c.Hold);
        _player.Up(0);
        EXPECT_EQ(Heard(), c.Expected) << c.Name;
    }
}

TEST_F(Lists, ADragFreezesTheScrollUntilTheNextPress) {
    DragOut("C");
    _player.Slide(0, {200, 800}, 0.2f);
    _player.Up(0);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // A new press thaws the list. It follows most of the 300 units.
    _player.Drag(_player.PointOf("D"), _player.PointOf("D") + Vec2(0, 300));
    EXPECT_GT(Scrolled(), 250);
    EXPECT_EQ(Heard(), (Lines{"drag C", "done C"}));
}

TEST_F(Lists, AFrozenListStillFollowsTheWheelAndItsContent) {
    const Vec2 onList = _player.PointOf("C");
    DragOut("C");
    _player.Up(0);
    _player.TurnWheel(-2, onList);
    EXPECT_NEAR(Scrolled(), 2 * Library().ScrollRect->WheelSensitivity, 0.01f);

    // Hides all cells but the first, so the content becomes shorter than the view and the offset
    // has to return to 0.
    for (const auto& cell : Library().List() | std::views::drop(1)) {
        cell->SetVisible(false);
    }
    _player.Wait(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f) << "The last cell is out of view, and only a press on it would thaw the list";
}

TEST_F(Lists, ThePreviewFollowsThePointerFromTargetToTarget) {
    Note<UiSignals::ObjectHintSignalDisable>("hint off");
    DragOut("B");
    _player.Move(0, OnTray);
    ASSERT_EQ(Ghosts().size(), 1u);
    EXPECT_EQ(Ghosts()[0]->DataContext(), _entries[1]);
    // Corner 1 of the preview, its top left, sits at the pointer.
    EXPECT_LT(Distance(Ghosts()[0]->RectTransform().WorldCorners()[1], OnTray), 0.5f);

    // Leaving the tray and coming back must give a second "enter", because the target is judged at
    // each move.
    _player.Move(0, Middle);
    _player.Move(0, OnTray);
    _player.Up(0);
    EXPECT_EQ(Heard(), (Lines{"drag B", "enter", "leave", "enter", "drop", "done B", "hint off"}));
    EXPECT_TRUE(Ghosts().empty());
}

TEST_F(Lists, ARefusedDropKeepsItsDragEvenAgainstANewOne) {
    DragOut("A");
    const Ref ghost(Ghosts()[0]);
    // The lift now finds no room, so the drag goes on without a finger and its preview stays.
    ghost->Fits = false;
    _player.Up(0);

    const DragPreview other = DragPreview::Create(nullptr, {64, 64});
    // A second drag is turned down while the first one lasts, and the preview made for it is
    // removed within a frame.
    EXPECT_FALSE(DragDrop::DoDragDrop(this, _entries[1], other, DragDropEffects::None));
    _player.RunFrames(1);
    EXPECT_FALSE(other.Widget);

    ghost->Fits = true;
    // The next tap ends the old drag, now that the preview fits. "done A" is heard once, so the
    // refused attempt did not count.
    _player.Tap(Middle);
    EXPECT_FALSE(ghost);
    EXPECT_EQ(Heard(), (Lines{"drag A", "done A"}));
}

TEST_F(Lists, ADragEndsWithItsScene) {
    DragOut("A");
    // The finger is still down, so no lift ends the drag. The layer outlives the scene and has to
    // let go of it on its own.
    _player.Await(Scenes::Unload(_scene));
    _player.RunFrames(2);
    EXPECT_FALSE(DragAreaLayer::Current()->IsDragging());
    EXPECT_TRUE(Ghosts().empty());
}

TEST_F(Lists, APressThatEndedOnAnotherListIsNotTakenForTheNext) {
    Find<ListViewObject>().SetDataContext(DataRef::ListOf(std::vector{EntryNamed("Y")}));
    _player.RunFrames(1);
    _player.Down(0, _player.PointOf("A"));
    // The finger jumps from one list to the other and lifts there, so the first list sees no
    // click. The press on A must be forgotten, or the long wait and the new place would spoil the
    // tap on B.
    _player.Move(0, _player.PointOf("Y"));
    _player.Up(0);
    _player.Wait(2);

    _player.Tap(_player.PointOf("B") + Vec2(150, 0));
    EXPECT_EQ(Heard(), (Lines{"short B", "nothing to B"}));
}

TEST_F(Lists, AFolderListSelectsButNeverDrags) {
    auto& menu = Find<ListViewObject>();
    // The menu gets a drag template as well, so a missing drag cannot be put down to a missing
    // template.
    widgets::DragSideways(menu, Library().ItemDragTemplate);
    menu.SetDataContext(DataRef::ListOf(std::vector{EntryNamed("X"), EntryNamed<Folder>("Y")}));
    _player.RunFrames(1);
    EXPECT_TRUE(_player.CanPress("Folder(Clone)"));

    DragOut("Y");
    _player.Wait(0.3f);
    _player.Up(0);
    // The same gesture would drag in the library. Here it just selects, and no short click is
    // reported either.
    EXPECT_EQ(Heard(), Lines{"nothing to Y"});
}

TEST_F(Lists, BordersMarkHiddenContentAndCollapse) {
    const UiBuilder library(Library().GetNode());
    auto& border = library.Add<ScrollBorder>();
    border.Viewport = Library().ScrollRect->Viewport;
    border.Content = Library().ScrollRect->Content;
    border.Top = library.Child("Top").Dock(Align::Top, 8);
    border.Bottom = library.Child("Bottom").Dock(Align::Bottom, 16);
    border.CollapseBorder(ScrollBorder::CollapseType::HalfVision);
    _player.Wait(0.3f);
    // The list stands at its top: nothing is hidden above, and more cells follow below. After the
    // jump to the end it is the other way round.
    EXPECT_FALSE(border.Top->GetNode().IsActiveSelf());
    EXPECT_TRUE(border.Bottom->GetNode().IsActiveSelf());
    EXPECT_EQ(border.Bottom->Size(), Vec2(100, 16));
    EXPECT_NEAR(border.Bottom->WorldCorners()[0].x, 0, 0.01f);

    Library().UpdateScrollRectPosition();
    _player.RunFrames(1);
    EXPECT_TRUE(border.Top->GetNode().IsActiveSelf());
    EXPECT_FALSE(border.Bottom->GetNode().IsActiveSelf());
}

TEST_F(Lists, AScrollPanelAdoptsWhatIsDroppedOnIt) {
    const UiBuilder shelf = UiBuilder(Find<Hud>().GetNode()).Scroller("Shelf");
    shelf.Add<ScrollRectPanel>().SetAllowDrop(true);
    const LogCapture log;
    DragOut("A");
    _player.Move(0, Middle);
    _player.Up(0);
    // The cell itself moves to the shelf, not a copy, and the library still has it as its first
    // cell.
    EXPECT_EQ(Library().List()[0]->GetNode().Parent(), &shelf.Content().GetNode());
}

TEST_F(Lists, AScrollWidgetMovesItsBarByTheHandlesLength) {
    Scrollbar& bar = *Library().ScrollRect->VerticalBar;
    auto& widget = bar.GetNode().AddComponent<ScrollWidget>();
    const LogCapture log;
    for (const auto& [direction, expected] :
         {std::pair(TrackDirection::BottomToTop, 0.7f), std::pair(TrackDirection::TopToBottom, 0.3f)}) {
        // One step of the wheel moves the bar by the length of its handle, 0.2. From 0.5 that
        // gives 0.7 when the track runs upwards and 0.3 when it runs downwards.
        bar.Direction = direction;
        bar.SetValueSilently(0.5f);
        bar.SetHandleSize(0.2f);
        EXPECT_TRUE(widget.ProcessEvent({.Type = InputEventType::Scroll, .Value = 1}));
        EXPECT_FLOAT_EQ(bar.Value(), expected);
    }
    // The widget has switched off the wheel of the scroll area itself; otherwise one turn would
    // move the list twice.
    EXPECT_EQ(Library().ScrollRect->WheelSensitivity, 0);
}

}  // namespace
}  // namespace plonx
