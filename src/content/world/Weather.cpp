/*
 * Wires the clock, the sky, the fog, the rain, the lamps and the background sounds into the
 * objects they act on. BuildWeather works on the game scene: it hangs the time components on the
 * sky's object, creates the weather manager, and adds the controls for both to the world options.
 * WireDayAndNight does a zone's lamps and ambience, and WireRain gives a truck its wet glass, cab
 * sound and wheel spray. What the sky can follow is marked with SkyTarget: walkers and free
 * cameras in BuildWeather, trucks in WireRain. The HUD and the options panel must exist before
 * BuildWeather runs.
 */
#include "content/world/Weather.h"

#include "content/map/ZoneScenes.h"
#include "content/map/art/MapMaterials.h"
#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "content/screens/OptionsPanel.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Wiring.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/scene/ToFind.h"
#include "platform/sky/RainEffect.h"
#include "shell/SceneIds.h"
#include "shell/settings/Options.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/onfoot/CharacterControl.h"
#include "vehicle/onfoot/FreeCam.h"
#include "world/time/ApplyTime.h"
#include "world/time/ClockControls.h"
#include "world/time/HourlyScenery.h"
#include "world/time/SkyFollow.h"
#include "world/time/WorldLight.h"
#include "world/weather/RainTruck.h"
#include "world/weather/WeatherManager.h"

namespace korvo {

using namespace Widgets;

namespace {

ui::Button& Key(Object& line, const char* name, const Words& caption) {
  return Stretchy(Size(TextButton(line, name, caption), -1, 60));
}

void AddClock(GameScene& scene) {
  auto& clock = scene.sky.Owner().Add<ShowTime>();
  clock.sky = scene.sky;
  // Placed inside the HUD's "Balance", which has to be there already.
  clock.TM = Readout(*scene.hud.always->Find("Balance"), "TM", 24);
  clock.TM->align = ui::Align::Right;
  RectOf(*clock.TM).Place({1, 0.5f}, {-14, 0}, {76, 40});

  auto& hours = scene.sky.Owner().Add<MudarHora>();
  Object& line = OptionsPanel::Line(*scene.worldOptions, Say("world.hour"));
  // The braces build the three keys from left to right, which is their order on the line.
  for (auto [button, action] :
       {std::pair(&Key(line, "earlier", "−1 h"), &MudarHora::DiminuirHora),
        std::pair(&Key(line, "later", "+1 h"), &MudarHora::AumentarHora),
        std::pair(&Key(line, "resetHour", Say("world.hour.reset")), &MudarHora::ResetarHora)}) {
    // Bound ahead of the refresh, so that the clock is redrawn after the hour has changed.
    button->onClick.Bind(hours, action);
    button->onClick.Bind(clock, &ShowTime::REFRESH);  // its own timer stands still in the pause
  }
}

void AddRain(GameScene& scene) {
  auto& weather = Object::Create("Weather").Add<WeatherManager>();
  // Gives the object an id by which it can be looked up without a pointer from here.
  weather.Owner().Add<ToFind>().id = SceneIds::kWeather;
  weather.sky = scene.sky;
  weather.RoadMaterials = MapMaterials::Roads();
  weather.fogDistanceEffect = 1400;
  weather.rainParticle = weather.Owner().AddChild("Rain").Add<RainEffect>();
  // Starts switched off, so no rain falls until something turns the effect on.
  weather.rainParticle->Owner().SetActive(false);

  ui::Toggle& changing = Switch(*scene.worldOptions, "weatherEnabled", Say("world.weather"));
  // Only sets how the switch looks: silently, and before the handler is bound, so
  // SetWeatherEnabled is not called while building.
  changing.SetSilently(true);
  changing.onChanged.Bind(weather, &WeatherManager::SetWeatherEnabled);
  Object& line = OptionsPanel::Line(*scene.worldOptions, Say("world.weather.now"));
  Key(line, "weatherClear", Say("world.weather.clear"))
      .onClick.Bind(weather, &WeatherManager::DebugJumpToClear);
  Key(line, "weatherRain", Say("world.weather.rain"))
      .onClick.Bind(weather, &WeatherManager::DebugJumpToRaining);
  Key(line, "weatherNext", Say("world.weather.next")).onClick.Bind(weather, &WeatherManager::DebugNextPhase);
}

void AddAmbience(const BuiltZone& zone) {
  using Sounds::Place;
  // A little more than the sources' reach of 320, so a listener standing at one source is out of
  // range of the next.
  constexpr float kApart = 330;  ///< m between sources
  auto& ambience = zone.root.Add<AmbientSounds>();
  ambience.clipDayCity = Sounds::Ambience(Place::City, false);
  ambience.clipNightCity = Sounds::Ambience(Place::City, true);
  ambience.clipDayCamp = Sounds::Ambience(Place::Countryside, false);
  ambience.clipNightCamp = Sounds::Ambience(Place::Countryside, true);
  ambience.clipDayHighway = Sounds::Ambience(Place::Highway, false);
  ambience.clipNightHighway = Sounds::Ambience(Place::Highway, true);

  // Shared by all three kinds of source, so the order of the loops below is a ranking: towns come
  // first, then stations and toll plazas, and the countryside fills what is left. A station 200 m
  // from a town's centre gets no source of its own.
  std::vector<Vec3> taken;
  auto add = [&](std::vector<Ref<AudioSource>>& sources, const ClipPtr& clip, Vec3 place) {
    if (std::ranges::any_of(taken, [place](Vec3 other) { return Distance(place, other) < kApart; })) return;
    // emplace_back returns the stored place, so the spot is noted and used in one go.
    auto& source = zone.root.AddChild("Ambience", taken.emplace_back(place)).Add<AudioSource>();
    // Each source starts on its day clip; the night clips are held by the AmbientSounds component,
    // which also has the sources sorted by kind.
    source.clip = clip;
    source.loop = source.positional = true;
    source.minDistance = 120;
    source.maxDistance = 320;
    sources.emplace_back(source);
  };
  for (const TownPlan& town : zone.plan.towns)
    add(ambience.sourcesCity, ambience.clipDayCity, town.center.position);
  for (const FuelStationPlan& station : zone.plan.stations)
    add(ambience.sourcesHighway, ambience.clipDayHighway, station.pump.position);
  for (const TollPlazaPlan& plaza : zone.plan.plazas)
    add(ambience.sourcesHighway, ambience.clipDayHighway, plaza.center.position);
  // The zone is tested in the inner condition, so other zones' lanes end at once. Trying points 0,
  // 8, 16 and so on is enough, as most neighbours would be refused for being too close.
  for (const LanePlan& lane : TheMap().lanes)
    for (size_t i = 0; lane.zone == zone.plan.index && i < lane.points.size(); i += 8)
      add(ambience.sourcesCamp, ambience.clipDayCamp, lane.points[i]);
}

}  // namespace

void BuildWeather(GameScene& scene) {
  Object& sky = scene.sky.Owner();
  sky.Add<ApplyTime>().tsky = scene.sky;
  sky.Add<SkyFollow>();
  auto& fog = sky.Add<FogMorning>();
  fog.baseFogDensity = 0.0002f;
  // Twenty times the base density.
  fog.morningExtra = 0.004f;
  AddClock(scene);
  AddRain(scene);

  // Looks once, at this moment: a walker or a free camera created later would not be marked for
  // the sky to follow.
  for (auto* walker : Object::FindAll<CharacterControl>(Search::All))
    walker->Owner().Add<SkyTarget>().modo = TargetMode::Player;
  for (auto* flier : Object::FindAll<FreeCam>(Search::All))
    flier->Owner().Add<SkyTarget>().modo = TargetMode::CameraFly;
}

void WireDayAndNight(const BuiltZone& zone) {
  auto& street = zone.root.Add<WorldLight>();
  street.luzSimulada = Options::Get().luzSimulada;
  street.maxDistance = 70;
  // The span runs over midnight, so the start is the larger number.
  street.horasInicio = 18;
  street.horasTermina = 6;
  street.parent = zone.night;
  street.lights = {zone.lamps.begin(), zone.lamps.end()};
  for (Light* lamp : zone.lamps)
    lamp->intensity = 0;  // or the first night would begin with every one of them lit
  // The wash lamps go to a controller of their own and, unlike the street lamps, keep the
  // intensity they were built with.
  zone.root.Add<ControladorDeLuz>().luzes = {zone.washLamps.begin(), zone.washLamps.end()};
  zone.root.Add<AlphaMaterialPorHora>().materiais = {MapMaterials::LampPool()};
  AddAmbience(zone);
}

void WireRain(const BuiltTruck& truck) {
  Object& root = *truck.rig.root;
  root.Add<SkyTarget>();
  auto& rain = root.Add<RainTruck>();
  rain.Glass = truck.rig.cab.rainGlass->Owner();
  // Must come before materials[0] is read. The truck gets its own copy of the glass material here;
  // taken earlier, rainDrop would be the shared one, and drops on one truck would show on others.
  truck.rig.cab.rainGlass->OwnMaterial();
  rain.rainDrop = truck.rig.cab.rainGlass->materials[0];
  // The camera's place is turned into the truck's frame, so the sound stays at the driver's ear as
  // the truck moves.
  rain.rainInside =
      root.AddChild("rainInside", root.ToLocalPoint(truck.rig.insideCamera->Position())).Add<AudioSource>();
  rain.rainInside->clip = Sounds::RainOnCab();
  rain.rainInside->loop = rain.rainInside->positional = true;
  rain.rainInside->minDistance = 1.5f;
  rain.rainInside->maxDistance = 8;
  // VehicleExtras has to be on the root already.
  root.Get<VehicleExtras>()->CleanGlass.Bind(rain, &RainTruck::CleanGlass);

  rain.emissionMultiplier = 1.5f;
  // Only the last axle throws spray; the truck must have at least one.
  const AxleRig& last = truck.rig.axles.back();
  for (const WheelRig& wheel : last.wheels) {
    // Below and behind the hub, in proportion to the wheel: with a radius of 0.5 that is 0.3 down
    // and 0.5 back, or 0.2 above the ground.
    Vec3 behind = root.ToLocalPoint(wheel.mount->Position()) - Vec3(0, last.radius * 0.6f, last.radius);
    auto& spray = root.AddChild("Spray", behind, Euler(-20, 180, 0)).Add<ParticleEmitter>();
    // In 0.55 s at speed 2 a puff travels about 1.1 while it grows from 0.4 to 1.5, so the puffs
    // blend into a haze.
    spray.settings = {.lifetime = 0.55f,
                      .speed = 2,
                      .spread = 25,
                      .startSize = 0.4f,
                      .endSize = 1.5f,
                      .startColor = kWhite.WithAlpha(0.22f),
                      .limit = 40};
    // Handed to RainTruck, which holds the truck's emitters as one list.
    rain.particles.emplace_back(spray);
  }
}

}  // namespace korvo
