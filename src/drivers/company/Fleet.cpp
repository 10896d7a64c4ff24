// Which of the player's trucks a driver may take. Ownership is read from the keys that the shop writes.
#include "drivers/MotoristaManager.h"
#include "drivers/Wording.h"
#include "drivers/company/MotoristaCompat.h"
#include "platform/storage/Store.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {

using namespace Wording;

// False while there is no manager.
bool MotoristaManager::CaminhaoOcupado(int truckIndex) {
  return Instance && std::ranges::count(Instance->save.contratados, truckIndex, &Motorista::truckIndex) > 0;
}

bool MotoristaManager::PossuiBruto(int i) const {
  const TruckMenu* truck = TruckAt(i);
  // Either key is enough; truck->free stands in while no Free key is stored.
  return truck &&
         (Store::GetInt(TruckKeys::Buyed(i)) == 1 || Store::GetInt(TruckKeys::Free(i), truck->free) == 1);
}

bool MotoristaManager::SelecionadoPeloJogador(int i) { return Store::GetInt(TruckKeys::Selected(i)) == 1; }

bool MotoristaManager::PodeVoltarParaInicial(int idx) const {
  return bloquearPrimeiroCaminhao && idx != indicePrimeiroCaminhao && PossuiBruto(indicePrimeiroCaminhao);
}

// The first truck marked as selected decides; with none marked, the player counts as having no
// truck of their own.
bool MotoristaManager::JogadorSemCaminhaoProprio() const {
  for (int i = 0; i < std::ssize(Trucks()); ++i)
    if (SelecionadoPeloJogador(i)) return !PossuiBruto(i);
  return true;
}

// For example, six owned trucks, with one needed by the player and three others driven, leave 2.
int MotoristaManager::LivresBrutos() const {
  int spare = 0;
  for (int i = 0; i < std::ssize(Trucks()); ++i)
    spare += Possui(i) && !NeededByPlayer(i) && !CaminhaoOcupado(i);
  return spare;
}

int MotoristaManager::QtdLivresComCaminhao() const {
  return static_cast<int>(std::ranges::count_if(save.contratados, [](const Motorista& m) {
    return m.estado == EstadoMotorista::Livre && m.truckIndex >= 0;
  }));
}

SpritePtr MotoristaManager::IconeCaminhao(int i) const {
  const TruckMenu* truck = TruckAt(i);
  if (!truck) return nullptr;
  return truck->iconVeihcle ? truck->iconVeihcle : truck->icon;
}

std::string MotoristaManager::NomeCaminhao(int i) const {
  const TruckMenu* truck = TruckAt(i);
  if (!truck) return "-";
  return truck->truckTemplate ? truck->truckTemplate.name : fmt::format("#{}", i);
}

// An empty result means that the driver may take the truck. The ownership test must stay ahead of
// the licence test, since it also turns away an index outside the list, for which TruckAt gives
// null.
Refusal MotoristaManager::MotivoBloqueio(const Motorista& m, int idx) const {
  if (IsStarter(idx))
    return T("Caminhão inicial, sempre seu", "Starter truck, always yours", "Camión inicial, siempre tuyo");
  if (!PossuiBruto(idx)) return T("Não é seu", "Not owned", "No es tuyo");
  if (NeededByPlayer(idx)) return T("Em uso por você", "In use by you", "En uso por ti");
  // The driver's own link is no obstacle, so choosing the same truck again passes.
  for (const Motorista& other : save.contratados)
    if (other.truckIndex == idx && other.id != m.id) return T("Com ", "With ", "Con ") + other.nome;
  if (CNH needed = MotoristaCompat::CNHNecessaria(TruckAt(idx)->vehicleType); m.cnh < needed)
    return Phrase("Exige CNH {}", "Requires license {}", "Requiere licencia {}", LetraCNH(needed));
  // With one spare truck left, a new link would take the last one. The driver's present truck is
  // exempt, as it is not among the spare ones and keeping it uses up none.
  if (PrecisaReservar() && idx != m.truckIndex && LivresBrutos() <= 1)
    return T("Guarde um pra você", "Keep one for yourself", "Guarda uno para ti");
  return {};
}

Refusal MotoristaManager::Vincular(const std::string& id, int idx) {
  Motorista* m = Find(id);
  if (Refusal refusal = RefuseUnlessFree(m); !refusal.empty()) return refusal;
  if (Refusal refusal = MotivoBloqueio(*m, idx); !refusal.empty()) return refusal;
  m->truckIndex = idx;
  DrawSeed(*m);
  // The driver has just taken the truck that the player had selected, so the selection has to move
  // to the starter.
  if (SelecionadoPeloJogador(idx)) SelecionarInicial();
  Mudou();
  return {};
}

Refusal MotoristaManager::Desvincular(const std::string& id) {
  Motorista* m = Find(id);
  if (Refusal refusal = RefuseOnTheRoad(m); !refusal.empty()) return refusal;
  m->truckIndex = -1;
  Mudou();
  return {};
}

// Only the starter may stay selected, so every other flag is cleared too. Both the list and the
// store are written before the shop, if there is one, reloads.
void MotoristaManager::SelecionarInicial() {
  for (int i = 0; i < std::ssize(Trucks()); ++i) {
    Trucks()[i]->selected = i == indicePrimeiroCaminhao;
    Store::SetInt(TruckKeys::Selected(i), Trucks()[i]->selected);
  }
  Store::Save();
  if (auto* shop = Object::FindFirst<TruckManager>()) {
    shop->LoadTrucks();
    shop->UpdateUI();
  }
  Avisar(T("Você voltou pro caminhão inicial", "You switched back to the starter truck",
           "Volviste al camión inicial"));
}

}  // namespace korvo
