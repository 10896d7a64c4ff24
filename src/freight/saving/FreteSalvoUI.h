// Offers the truck's saved job, once, when the world starts.
#pragma once

#include "freight/saving/FreteSalvo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class FreteSalvoUI : public Component {
 public:
  static inline Ref<FreteSalvoUI> Instance;

  Ref<Object> painel;  ///< without it nothing happens; the labels and buttons are optional
  Ref<ui::Label> textoTitulo, textoInfo;
  Ref<ui::Button> btnCarregar, btnDescartar, btnFechar;
  bool perguntarAoEntrar = true;
  float atrasoDepoisDoSpawn = 2.5f;  ///< s
  float multiplicadorKm = kMultiplicadorKm;

  /// Whether there was a job to offer.
  bool Abrir();
  void Carregar();
  void Descartar();
  /// Keeps the record for the next time.
  void Fechar();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  Routine AskOnceSpawned();
  void AtualizarTextos();

  std::optional<FreteSalvo::Saved> offered;
};

}  // namespace korvo
