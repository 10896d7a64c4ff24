// The cargo models that a vehicle can show. The numbers are stored and sent to other players.
#pragma once

namespace korvo {

enum class CargaEnum {
  Nenhum,
  Batata,
  Repolho,
  Areia,
  Brita,
  Terra,
  Empilhadeira,
  Escavadeira,
  Trator,
  Bovino,
  Equinho,
  Suino,
  Tijolo,
  Frutas,
  Caixas,
  Saco,
  Madeira,
  Marmore,
  Carvao,
  Bebidas,
  Bobinas
};

}  // namespace korvo
