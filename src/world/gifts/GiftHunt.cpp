/*
 * Runs the gift hunt on integers kept in the store. Touching a gift saves that gift's own key,
 * then raises and saves the shared count; a gift whose key is set hides itself when created. The
 * reward button marks a truck as bought and saves that the reward was claimed. Apart from these,
 * PapaiNoelLouco chooses one action per frame from its distance to the player.
 */
#include "world/gifts/GiftHunt.h"

#include <fmt/format.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Store.h"
#include "platform/ui/Controls.h"
#include "shell/trucks/TruckManager.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {
namespace {

constexpr char kCountKey[] = "PresentesColetados", kClaimedKey[] = "RecompensaPresenteResgatada";

void Keep(const std::string& key, int value) {
  Store::SetInt(key, value);
  Store::Save();
}

}  // namespace

void Presente::OnCreate() {
  // Ids must be unique: gifts with the same id share a key, so taking one would hide both at the
  // next load.
  if (id.empty()) id = Owner().name;
  if (Store::GetInt(GetKey()) == 1) Owner().SetActive(false);
}

void Presente::SaveDesactive() {
  Keep(GetKey(), 1);
  Owner().SetActive(false);
}

void ColetarPresente::OnStart() {
  coletados = Store::GetInt(kCountKey);
  AtualizarUI();
}

void ColetarPresente::AtualizarUI() {
  txtPresentes->text = fmt::format("{} / {}", coletados, totalPresentes);
  if (coletados >= totalPresentes) contadorPresentes->SetActive(false);
}

void ColetarPresente::Save() const { Keep(kCountKey, coletados); }

void ColetarPresente::OnTriggerEnter(Collider& other) {
  auto* gift = other.Get<Presente>();
  // The last test keeps a gift that is already switched off from being counted again.
  if (other.Owner().tag != "Presente" || !gift || !other.Owner().Active()) return;
  // The gift's key is saved before the count, so an interruption between the two cannot let the
  // same gift count twice.
  gift->SaveDesactive();
  ++coletados;
  Save();
  AtualizarUI();
  // Only a pickup shows this. Loading with every gift found hides the counter but does not show it
  // again.
  if (coletados >= totalPresentes && coletouTodos) coletouTodos->SetActive(true);
}

void ReceberRecompensa::OnStart() {
  resgatouPresente = Store::GetInt(kClaimedKey) == 1;
  painelResgatarTruck->SetActive(!resgatouPresente);
  btnReceberRecompensa->onClick.Add(this, &ReceberRecompensa::Resgatar);
}

void ReceberRecompensa::Resgatar() {
  // Reads the old flag and sets it in one step, so a second click returns before anything is
  // written.
  if (std::exchange(resgatouPresente, true)) return;
  if (presenteCaminhao) {
    presenteCaminhao->buyed = true;
    truckManager->SaveTrucks();
  }
  Save();
  painelResgatarTruck->SetActive(false);
}

void ReceberRecompensa::Save() const { Keep(kClaimedKey, resgatouPresente); }

void PapaiNoelLouco::OnStart() {
  if (auto* door = Object::FindFirst<SetPlayer>()) player = door->player;
}

void PapaiNoelLouco::ChangeAnimationState(const std::string& state) {
  // OnFrame asks for a state on every frame; only a change may reach Play, or the animation could
  // keep restarting.
  if (std::exchange(currentState, state) != state) animator->Play(state);
}

void PapaiNoelLouco::AjustarAlturaNoChao() {
  Vec3 position = Owner().Position();
  // With the defaults the ray starts 2 m above the object and is 6 m long, so it finds ground down
  // to 4 m below. With no hit the height stays as it is.
  auto hit = Physics::Raycast(position + kUp * rayStartHeight, -kUp, rayDistance, {.layers = groundMask});
  if (!hit) return;
  // At 50 frames/s this closes 0.02 * 20 = 0.4 of the gap. The clamp stops a frame longer than
  // 0.05 s from overshooting.
  position.y = Lerp(position.y, hit->point.y + groundOffset, Clamp01(Time::Delta() * smoothY));
  Owner().SetPosition(position);
}

void PapaiNoelLouco::OnFrame() {
  if (!player) return;
  AjustarAlturaNoChao();
  Object& santa = Owner();
  Vec3 away = player->Position() - santa.Position();
  // The direction is flattened so the figure stays upright, and skipped when too short to give a
  // heading.
  if (Dot(Flat(away), Flat(away)) > 0.0001f) santa.SetRotation(LookRotation(Flat(away)));
  float distance = Length(away);
  // With the defaults, 2 m attacks, 5 m walks, 10 m runs and 20 m idles. The distance includes
  // height.
  if (distance <= distanciaAtacar) return ChangeAnimationState("attack");
  if (distance > distanciaCorrer) return ChangeAnimationState("idle");
  bool near = distance <= distanciaAndar;
  ChangeAnimationState(near ? "walk" : "run");
  // The animation is already chosen, so at a wall the figure keeps stepping on the spot.
  if (Physics::Raycast(santa.Position() + kUp * 0.5f, santa.Forward(), distanciaParede,
                       {.layers = layerParede}))
    return;
  santa.SetPosition(santa.Position() +
                    santa.Forward() * (near ? velocidadeAndar : velocidadeCorrer) * Time::Delta());
}

}  // namespace korvo
