// The trailer types.
#pragma once

namespace korvo {

enum class ReboqueEnum {
  Nenhum,
  Bau,
  Granel,
  Prancha,
  RodoTrem,
  Bitrem,
  Combustivel,
  Madeira,
  Granel3,
  RodoTrem2,
  Reboque2Eixo
};

}  // namespace korvo
