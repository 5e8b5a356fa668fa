#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx {

class ObjectController;
class Player;

/// Short cuts through the game's own services, for a script or a journey that is about something else. Each returns
/// when its work is finished, and throws `std::runtime_error` when it cannot be done.
class GameShortcuts {
public:
    /// A placed object, as the tracker knows it.
    struct PlacedObject {
        std::string TrackedId;
        std::string Name;
        ObjectType Type = ObjectType::None;
        /// Of its main body, in the world.
        Vec2 Position;
        bool IsDead = false;
    };

    struct LibraryItem {
        std::shared_ptr<ObjectData> Data;
        ObjectGroup Group = ObjectGroup::Living;
    };

    explicit GameShortcuts(Player& player) : _player(player) {}

    /// Plays the start of the game, past the consent popup and the offer of the tour if they show, until the default
    /// location has settled. For a player who has been through both, that is by way of the main menu.
    void FinishStarting();
    /// As `FinishStarting`, but stops in whichever scene the game starts in.
    void SettleStart();
    /// As `SettleStart`, but leaves the offer of the tour up.
    void PassConsent();
    /// Whether the offer of the tour is up.
    static bool IsTourOffered();
    /// Answers the offer of the tour with "Skip", if it is up.
    void SkipTutorial();
    /// Loads a location by its name or its id.
    void Open(std::string_view location);
    /// Places a catalogue object, given by its name or its id, with its main body at a point of the world.
    ObjectController& Spawn(const std::string& item, Vec2 worldPoint);
    /// Saves the open location under a name that the save panel would take.
    void Save(const std::string& name);
    /// Opens the player's save, or else the preset, of that name.
    void Load(const std::string& name);

    /// Makes the tool of that name the active one.
    static void PickTool(const std::string& name);

    /// A service of the active scene, or of the application.
    template <class T>
    static T& Service() {
        return Scenes::Active().Services().Resolve<T>();
    }

    /// Empty outside a location.
    static std::vector<PlacedObject> Objects();
    /// What the library shows, tab by tab.
    static std::vector<LibraryItem> LibraryItems();
    static std::vector<std::string> LocationNames();
    /// What the library's group of custom constructions lists: the player's constructions, then the installed mods.
    static std::vector<std::string> CustomConstructionNames();

private:
    Player& _player;
};

}  // namespace plonx
