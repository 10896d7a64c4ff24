// Runs the player's delivery, from the job's acceptance or resumption to the pay panel.
#pragma once

#include "freight/JJFrete.h"
#include "platform/scene/Component.h"

namespace korvo {

class DesenharRota;
class Hitch;
class Trailer;
class VagaFrete;
struct FreteSalvoData;

class FreteLoop : public Component {
 public:
  static inline Ref<FreteLoop> Instance;

  Ref<DesenharRota> desenhar;
  Ref<Object> BoxView;                     ///< marks the delivery point
  Template vagaTemplate;                   ///< with a VagaFrete on its root
  int bonusFixoEstacionamento = 50;        ///< reais
  float velocidadeMaximaParaAbrir = 0.3f;  ///< m/s; a faster truck has not arrived yet
  float alturaExtraAoCarregar = 0.15f;     ///< m by which restored poses are lifted

  /// Ignored while a job runs. With a record the trailer comes back as it was saved.
  static void StartFrete(const Frete& job, const FreteSalvoData* record = nullptr);
  /// Ends the job without pay. Every other ending runs this too.
  static void Cancelar();
  static void ConcluirFrete(int bonus);
  static void EscolherEstacionar();
  /// Puts the truck back where the record says, in its zone, and starts the job again.
  static void RetomarFrete(const Frete& job, const FreteSalvoData& record);
  static bool Retomando() { return Instance && Instance->resuming; }

  void OnZoneLoad();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override { JJFrete::CancelarFrete(); }

 private:
  static void SetCarga(CargaEnum model);
  static void Detach();
  static bool DestinoTemFretesDeSaida();
  void Loop();
  void ShowTheWay();
  void EndBoxCheck();
  bool VeiculoEstaParado() const;
  void IniciarEstacionamento();
  void LimparEstacionamento();
  void FinalizarEntrega(int bonus);

  // In saving/Resuming.cpp.
  Routine IERetomar(Frete job, FreteSalvoData record);
  Routine PutTruckBack(FreteSalvoData record);
  void RestaurarReboque(const FreteSalvoData& record);
  void SummonTrailerEngatado();
  bool BringToHitch(Object& trailer, float lift);
  Routine EngatarQuandoPronto(Ref<Hitch> hitch, Ref<Trailer> trailer);

  Ref<VagaFrete> vagaAtual;
  bool painelEscolhaAberto = false;
  bool resuming = false;
};

}  // namespace korvo
