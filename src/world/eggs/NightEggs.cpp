/*
 * Runs the night encounters, each driven by a different source. One object follows the sky's hour
 * event. The roadside figure needs two triggers: the first shows it and stores a point in the cab,
 * the second starts its blinking approach. The hitchhiker's zone finds a seat and waits for the
 * enter button, and the saucer tries its chance on a timer. The longer sequences are routines,
 * which check again after waiting for objects that may have gone.
 */
#include "world/eggs/NightEggs.h"

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ToFind.h"
#include "platform/sky/Sky.h"
#include "platform/ui/Controls.h"
#include "shell/SceneIds.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {

void AtivaFantasmaHorario::OnStart() {
  // Without a sky there is no hour to follow, and the object keeps the state it has in the scene.
  if (!Sky::Instance()) return;
  Sky::Instance()->onHour.Add(this, &AtivaFantasmaHorario::OnHour);
  fantasmaParent->SetActive(false);
}

void AtivaFantasmaHorario::OnHour() {
  fantasmaParent->SetActive(InTimeRange(static_cast<int>(Sky::Instance()->Hour())));
}

bool AtivaFantasmaHorario::InTimeRange(int hour) const {
  // With the defaults, start is 23 and end is (23 + 4) % 24 = 3, so the range wraps and hours 23,
  // 0, 1 and 2 count. When start equals end, as with a range of 24, the second test accepts every
  // hour.
  int start = static_cast<int>(horarioStart), end = (start + static_cast<int>(horarioRange)) % 24;
  return start < end ? start <= hour && hour < end : hour >= start || hour < end;
}

void Fantasma::OnTriggerEnter(Collider& other) {
  const Sky* sky = Sky::Instance();
  // Both ends are excluded; 3.33 hours is about 3:20.
  if (other.Owner().tag != "Player" || !sky || sky->Hour() <= 1 || sky->Hour() >= 3.33f) return;
  player = other.Owner().Root().Find("CameraPos/2");
  fantasma->SetActive(true);
  colisor2->SetActive(true);
  passouTrigger1 = true;
}

void Fantasma::FantasmaAndar() {
  // Entering the trigger again during the approach must not start a second routine, as both would
  // move and blink the same figure.
  if (player && !isMoving) Start(TeleportTowardsPlayer());
}

Routine Fantasma::TeleportTowardsPlayer() {
  isMoving = true;
  while (player && Distance(fantasma->Position(), player->Position()) > disappearDistance) {
    fantasma->SetActive(false);
    co_await Seconds(blinkInterval);
    // The player's object may have gone during the wait. Leaving the loop then hides everything,
    // just as arriving does.
    if (!player) break;
    fantasma->SetActive(true);
    // One frame's movement for each blink: at 50 frames/s the defaults give 5 * 0.02 = 0.1 m every
    // 0.6 s or so.
    fantasma->SetPosition(MoveTowards(fantasma->Position(), player->Position(), moveSpeed * Time::Delta()));
    co_await Seconds(blinkInterval);
  }
  isMoving = false;
  for (Object* part : {fantasma.Get(), colisor2.Get(), manager.Get()}) part->SetActive(false);
}

void TriggerEvent::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == "Player" && fantasma->passouTrigger1) fantasma->FantasmaAndar();
}

void FantasmaLages::OnStart() {
  if (Object* rig = ToFind::GetSceneObject(SceneIds::kWorldCamera))
    vehicleCamera = rig->Get<VehicleCameraController>();
}

void FantasmaLages::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != "Personagem") return;
  // Once the button is bound, later entries skip this block and only look for the seat again.
  if (auto* door = Object::FindFirst<SetPlayer>(); !btnEnterTruck && door && door->entrar) {
    btnEnterTruck = door->entrar;
    fantasma->SetActive(false);
    // The listener ends with this component, though the button outlives the zone.
    btnEnterTruck->onClick.Add(this, &FantasmaLages::SpawnFantasma);
  }
  Object* truck = Object::FindByTag("Player");
  if (!truck) return;
  // Returning false ends the walk at the first part whose name matches.
  auto keepLooking = [this](Object& part) {
    std::string name = Text::Lower(part.name);
    if (!Text::Contains(name, "carona") && !Text::Contains(name, "muié")) return true;
    acentoCarona = part;
    return false;
  };
  truck->Walk(keepLooking, Search::All);
}

void FantasmaLages::SpawnFantasma() {
  if (!acentoCarona || !btnEnterTruck) return;
  // btnEnterTruck stays set, so a later entry does not add the listener back, even if the next
  // check gives up. With no seat found, the line above returns first and the listener stays.
  btnEnterTruck->onClick.Remove(this);
  if (acentoCarona->ActiveSelf() || !vehicleCamera) return;
  vehicleCamera->mode = VehicleCameraController::Mode::AttachTo;
  Start(RotateCameraAndSpawn());
}

Routine FantasmaLages::RotateCameraAndSpawn() {
  constexpr float kTarget = 70, kSeconds = 2;
  const float start = vehicleCamera->attachTo.m_orbitX;
  for (float elapsed = 0; elapsed < kSeconds;) {
    // Time is added before the blend, so the last pass clamps to 1 and ends on kTarget.
    elapsed += Time::Delta();
    vehicleCamera->attachTo.m_orbitX = Lerp(start, kTarget, Clamp01(elapsed / kSeconds));
    co_await NextFrame();
  }
  if (!acentoCarona) co_return;
  // The ghost goes under the seat's parent, not under the seat, which was inactive when checked
  // and would hide its children.
  Object& ghost = Instantiate(cabGhost, *acentoCarona->Parent());
  ghost.SetPose(acentoCarona->Position(), acentoCarona->Rotation());
  Destruir(ghost);
}

void FantasmaLages::Destruir(Object& ghost) {
  // The ghost keeps the time itself, or it would stay in the cab if the zone went first.
  ghost.Add<Component>().After(3, [&ghost, sound = sound] {
    ghost.Destroy();
    if (sound) sound->SetActive(false);
  });
}

void UFOActive::OnStart() {
  ufo->SetActive(false);
  Every(intervalo, intervalo, [this] { TentarAtivar(); });
  spline->onEnd.Add(this, [this] { ufo->SetActive(false); });
}

void UFOActive::TentarAtivar() {
  const Sky* sky = Sky::Instance();
  // A flight under way is left alone here; only a direct call to AtivarUFO restarts it.
  if (!sky || !ufo || ufo->ActiveSelf()) return;
  // The hours run across midnight, so either test is enough: 23.5 passes the first and 4 the
  // second.
  if ((sky->Hour() >= 23 || sky->Hour() <= 5) && Random::Shared().Chance(chance)) AtivarUFO();
}

void UFOActive::AtivarUFO() {
  ufo->SetActive(true);
  spline->ResetToStart();
  spline->StartMove();
}

}  // namespace korvo
