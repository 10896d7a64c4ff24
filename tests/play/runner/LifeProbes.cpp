// The props, the night's visitors and the gift hunt.
#include "play/runner/InScene.h"
#include "world/eggs/NightEggs.h"
#include "world/gifts/GiftHunt.h"
#include "world/props/Props.h"

namespace korvo {

namespace {

// Measured to the player that the visitor itself refers to. The probe fails when the scene has no
// such visitor.
double SantaDistance() {
  const auto& santa = InScene<PapaiNoelLouco>();
  return Distance(santa.Owner().Position(), santa.player->Position());
}

PlayCommand ufo("ufo", [](Player&, const std::string&) { InScene<UFOActive>().TestarUFO(); });

// For ghosts, each !! turns a found object into 1, so the sum runs from 0 to 2.
const PlayProbe probes[] = {
    {"ufo", [] { return InScene<UFOActive>().ufo->Active(); }},
    {"ghosts", [] { return !!Object::FindByName("Ghost") + !!Object::FindByName("Cab ghost"); }},
    {"signsDown",
     [] {
       // A sign counts as down once it leans more than 60 degrees from upright, where the height
       // of its up axis drops below 0.5.
       return std::ranges::count_if(Object::FindAll<TrafficSign>(),
                                    [](TrafficSign* sign) { return sign->Owner().Up().y < 0.5f; });
     }},
    {"santa", SantaDistance},
    {"gifts", [] { return Object::FindAll<Presente>().size(); }}};

}  // namespace

}  // namespace korvo
