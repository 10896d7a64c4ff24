/*
 * Answers which licence a vehicle type needs, whether a cargo suits it and how both are worded.
 * The name functions and the cargo check go through one table indexed by the type's number, so a
 * type without a row suits no cargo and is shown as its number.
 */
#include "drivers/company/MotoristaCompat.h"

#include "drivers/Wording.h"
#include "freight/CargaScriptable.h"

namespace korvo::MotoristaCompat {

using Wording::Phrase;

namespace {

// Row order must match the values of VehicleType, since the number is the index.
constexpr struct Names {
  const char *member, *pt, *en, *es;
} kNames[] = {{"Carroceria", "Carroceria", "Flatbed", "Plataforma"},
              {"Bau", "Baú", "Box Truck", "Camión con caja"},
              {"Boiadeiro", "Boiadeiro", "Cattle Truck", "Camión ganadero"},
              {"Cacamba", "Caçamba", "Dump Truck", "Camión volquete"},
              {"C4x2", "Cavalo 4x2", "4x2 Tractor", "Tractocamión 4x2"},
              {"C6x2", "Cavalo 6x2", "6x2 Tractor", "Tractocamión 6x2"},
              {"Carros", "Carro", "Car", "Auto"}};

const Names* NamesOf(VehicleType type) {
  // A negative value turns into a huge index here and so also ends in nullptr.
  auto index = static_cast<size_t>(type);
  return index < std::size(kNames) ? &kNames[index] : nullptr;
}

}  // namespace

bool Compativel(const CargaScriptable& cargo, VehicleType type) { return NamesOf(type) && cargo.Suits(type); }

CNH CNHNecessaria(VehicleType type) {
  if (type == VehicleType::C4x2 || type == VehicleType::C6x2) return CNH::E;
  // Whatever is neither a tractor nor a car needs C, even a type without a row in kNames.
  return type == VehicleType::Carros ? CNH::B : CNH::C;
}

std::string NomeTipo(VehicleType type) {
  const Names* names = NamesOf(type);
  return names ? Phrase(names->pt, names->en, names->es) : MemberName(type);
}

std::string MemberName(VehicleType type) {
  const Names* names = NamesOf(type);
  return names ? names->member : std::to_string(static_cast<int>(type));
}

std::string DescricaoCNH(CNH cnh) {
  if (cnh == CNH::B) return Phrase("Carros", "Cars", "Autos");
  if (cnh == CNH::C) return Phrase("Caminhões", "Trucks", "Camiones");
  // E, and any value other than B and C.
  return Phrase("Carretas", "Semi-trucks", "Tractocamiones");
}

}  // namespace korvo::MotoristaCompat
