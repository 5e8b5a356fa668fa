/*
 * Lets objects warm up, glow, burn and heat what is near them. `Burns` builds on `Chars`, and both
 * `Chars` and `Glows` start with `Conducts`, which adds a new temperature controller each time;
 * hence a node gets just one of the four. `Heats` is separate and may be added to any of them,
 * since it works through a zone on a child node.
 */
#include "authored/catalogue/building/heat.h"

#include "authored/catalogue/effects/fire.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/objects/destruction/particle_on_destroy.h"
#include "game/objects/temperature/burning_on_temperature_changed.h"
#include "game/objects/temperature/molten_ontermperature_changed.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/objects/temperature/trigger_zone_temperature_changer.h"

namespace plonx {
namespace {

constexpr Color RedHot = Color::FromHex(0xFF5A1E);
constexpr float ShineStrength = 0.62f;
/// Effects start within the picture, since few things fill its corners.
constexpr Rect Core{{0.12f, 0.12f}, {0.88f, 0.88f}};

}  // namespace

ObjectTemperatureController& Conducts(const ObjectBuilder& object, const Fuel& fuel) {
    auto& heat = object.Add<ObjectTemperatureController>();
    heat.DefaultInitializationModel()->TemperatureToFire = fuel.FirePoint;
    heat.DefaultInitializationModel()->BurnSpeed = fuel.BurnSpeed;
    return heat;
}

void Glows(const ObjectBuilder& object, float temperature) {
    // Uses the default fuel, whose fire point is out of reach, so it can get hot enough to glow
    // without catching fire.
    Conducts(object);
    auto& glow = object.Add<MoltenOntermperatureChanged>();
    glow._moltenColor = RedHot;
    glow._moltenTemperature = temperature;

    // A tint can only darken. This black overlay adds nothing while it is cold, and the tint's own colour when hot.
    const SpriteRenderer& picture = object.Get<SpriteRenderer>();
    // The overlay takes the picture and order as they are now, and sits at the node's origin so
    // that it covers the picture exactly. Set the picture before calling this.
    SpriteRenderer& shine = object.Child("Shine").Sprite(picture.Sprite(), picture.SortingOrder);
    shine.Color = colors::Black.WithAlpha(ShineStrength);
    shine.Material = {.Shading = Shading::Silhouette, .Additive = true, .Lit = false};
}

void Chars(const ObjectBuilder& object, const Fuel& fuel) {
    Conducts(object, fuel);
    auto& burning = object.Add<BurningOnTemperatureChanged>();
    // Collects the pictures of the node and its children as they are at this point. One that is
    // added later would not turn black with the rest.
    for (SpriteRenderer* sprite : object.GetNode().GetComponentsInChildren<SpriteRenderer>()) {
        burning._spriteRenderers.emplace_back(sprite);
    }
    const Rect area = object.AreaAt(Core);
    ParticleSystem& flames = AddFlames(object.GetNode(), area);
    // The smoke hangs under the node of the flames, so its area has the same size but is centred
    // on zero rather than on the object's coordinates.
    AddSmoke(flames.GetNode(), Rect::FromCenter({}, area.Size()));
    burning._burnParticles = {flames};
}

void Burns(const ObjectBuilder& object, const Fuel& fuel) {
    Chars(object, fuel);
    // Changes the controller that `Chars` has just added. This flag is the difference between
    // dying of the fire and staying as a black remnant.
    object.Get<ObjectTemperatureController>().DefaultInitializationModel()->IsDestroyOnBurningPercent = true;
    auto& ash = object.Add<ParticleOnDestroy>();
    ash._particles = {AddAshCloud(object.GetNode(), object.AreaAt(Core))};
    // Only burning leaves ash. Other deaths are left to the effects that were added for them, such
    // as the burst of `IsWrecked`.
    ash._handledDeathType = DamageType::Burned;
}

void Heats(const ObjectBuilder& object, const Rect& zone, float temperature, float degreesPerSecond) {
    const ObjectBuilder heat = object.Zone("HeatZone", zone);

    auto& changer = heat.Add<TriggerZoneTemperatureChanger>();
    changer._targetTemperature = temperature;
    changer._temperatureChangeSpeed = degreesPerSecond;
    // The zone may well overlap the object that carries it, as with a stove and its own flame.
    changer._dontIgniteYourSelf = true;
}

}  // namespace plonx
