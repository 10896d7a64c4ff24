// The world's freight screen: a frame that shows one of five panels, the running job's status line, and
// the parking progress. The static functions do nothing in a scene without it.
#pragma once

#include "freight/JJFrete.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class ItemFreteUI;

class FreteUI : public Component {
 public:
  enum Panel : uint8_t { kJobList, kCancelled, kBroken, kPay, kParkingChoice };

  static inline Ref<FreteUI> Instance;

  Ref<Object> BtnCancelarFrete;
  std::vector<Ref<Object>> Menu;  ///< the frame, then the panels
  Event<bool> enableStatus;
  Ref<ui::Label> outFreteStatus;

  // The pay. In the messages "[0]" stands for the amount.
  Ref<ui::Label> outFreteValue, outFreteOnPaid;
  std::string valueMessage, paidMessage;
  Ref<Object> onAdPaid;
  Ref<Object> onPaid;           ///< optional
  Ref<ui::Label> outFretePaid;  ///< optional
  std::string receivedMessage = "Voce recebeu R$ [0]";
  /// Raised before the messages are filled in, so that they can be put in the current language.
  Event<> onPayTexts;

  // The parking; all optional.
  Ref<Object> painelProgressoEstacionamento;
  Ref<ui::Slider> sliderEstacionamento;
  Ref<ui::Label> textoProgressoEstacionamento;
  Ref<Object> botaoPularEstacionamento;

  // The job list.
  Ref<Object> SemFrete;
  int fretesPorPagina = 5;
  Ref<ui::Button> previous, next;
  Ref<ui::Label> pageCount;
  std::vector<Ref<ItemFreteUI>> itemfrete;
  float multiplicadorKm = kMultiplicadorKm;

  static void OpenMenu(Panel panel);
  static void CloseAll();
  /// Whether the frame is up.
  static bool Actived();
  /// Whether the frame is up with that panel.
  static bool Shows(Panel panel);

  void ListarFretes(JJFrete* company, FreteEnum truck);
  /// The company whose jobs were listed last.
  JJFrete* Empresa() const { return empresa; }
  void PreviousPage() { TurnTo(currentPage - 1); }
  void NextPage() { TurnTo(currentPage + 1); }

  void OnStartFrete();
  void OnFinishFrete() { enableStatus.Raise(false); }
  void CancelarContrato();
  static void QuebraContrato() { OpenMenu(kBroken); }

  static void AbrirEscolhaEstacionamento() { OpenMenu(kParkingChoice); }
  void EscolherEstacionar();
  void PularEstacionamento();
  static void MostrarProgressoEstacionamento(bool show);
  static void AtualizarProgressoEstacionamento(float percent, bool show);

  /// Offers the pay of a delivery, in reais.
  static void FinalizaContrato(int payBase, int bonus);
  static void FinalizaContrato(int bonus) { FinalizaContrato(JJFrete::GetReward(), bonus); }
  /// A delivery pays once, by either of these; the ad pays double.
  static void Receber();
  static void ReceberAd();
  void FecharPainelRecebido();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  void TurnTo(int page);
  void RefreshState();
  void Pagina(int page);
  void OnFreteValue();
  void Pay(int times, Object* confirmation);

  Ref<JJFrete> empresa;
  std::vector<Frete> trabalho;
  std::optional<double> Reward;  ///< reais still to be collected
  int currentPage = 0, maxPage = 0;
};

}  // namespace korvo
