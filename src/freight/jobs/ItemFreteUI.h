// One row of the job list.
#pragma once

#include "freight/JJFrete.h"
#include "platform/ui/Label.h"

namespace korvo {

class ItemFreteUI : public Component {
 public:
  Ref<ui::Image> Icone;
  Ref<ui::Label> carga, rota, cidade, distancia, premio;
  Color corCarga = kWhite, corPeso{1, 0.78f, 0.35f}, corEmpresa{0.88f, 0.9f, 0.94f}, corSeta{1, 0.62f, 0.1f},
        corCidade{0.55f, 0.75f, 1}, corDistancia{0.72f, 0.76f, 0.82f}, corPremio{0.33f, 0.87f, 0.47f};
  Ref<ui::Label> textoAceitar;  ///< optional
  bool ajustarTextos = true;    ///< keeps each text on one line
  float tamanhoMinimo = 16;
  float multiplicadorKm = kMultiplicadorKm;

  void SetItem(const Frete& job);
  void AceitarFrete();
  /// "RRGGBB"
  static std::string Hex(Color color);

 private:
  void Ajustar();
  void UmaLinha(ui::Label& label) const;

  bool ajustado = false;
  Frete frete;
};

}  // namespace korvo
