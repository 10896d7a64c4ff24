// Runs the player's trucking company on the wall clock, across scenes, and saves it after every change.
// Operations name a driver by id, because a button may outlive the driver that it was built for.
#pragma once

#include <deque>
#include <set>

#include "drivers/company/Economy.h"
#include "platform/scene/Component.h"

namespace korvo {

/// Why an operation changed nothing, in the current language; empty when it succeeded.
using Refusal = std::string;

/// One replaceable callback, which is gone as soon as the component that installed it is.
template <class... Args>
struct OwnedHook {
  Ref<Component> owner;
  std::function<void(Args...)> call;

  explicit operator bool() const { return owner; }
};

class MotoristaManager : public Component, public DriverEconomy {
 public:
  using Action = std::function<void()>;
  using DriverAction = std::function<void(const std::string& id)>;

  static constexpr char SaveKey[] = "Motoristas_Save";
  /// Keeps the text of a save that could not be read.
  static constexpr char CorruptSaveKey[] = "Motoristas_Save_corrupt";
  static constexpr char CacheTraducaoKey[] = "Motoristas_TraducaoCache";

  static inline Ref<MotoristaManager> Instance;
  static inline Event<> OnMudou;
  static inline Event<const std::string&> OnAviso;
  static inline Event<const Motorista&, const RelatorioViagem&> OnRelatorio;
  /// Shows a rewarded ad, and runs the action when the reward is earned.
  static inline OwnedHook<Action> MostrarRewarded;
  /// Key, title, text and the seconds until it is due.
  static inline OwnedHook<const std::string&, const std::string&, const std::string&, double>
      AgendarNotificacao;
  static inline OwnedHook<const std::string&> CancelarNotificacao;

  bool naoDestruirAoCarregar = true;
  MotoristaSave save;
  /// How the last draw of offers sorted the catalogue's jobs.
  std::string Diagnostico;
  SpritePtr Logo;

  /// Safe from any thread; without a manager the action is dropped.
  static void NaThreadPrincipal(Action action);
  static void Avisar(const std::string& text) { OnAviso.Raise(text); }
  static std::string Idioma();
  static std::string T(const std::string& pt, const std::string& en, const std::string& es);
  static int64_t Agora() { return DateTime::UtcNow().ticks; }
  static int64_t Seg(double seconds) { return static_cast<int64_t>(seconds * DateTime::kTicksPerSecond); }
  /// "1h02m", or "02:05" below an hour.
  static std::string Tempo(double seconds);
  static double Dinheiro();
  /// Costs are negative.
  static void Pagar(double valor);
  static Refusal Ocupado();
  static Refusal SemDinheiro();
  static Refusal SemCaminhaoLivre();

  void Tick();
  void Mudou();
  void Salvar() const;
  /// Null for anyone who is not hired now. Good until the list changes.
  Motorista* Find(const std::string& id);
  const std::vector<Motorista>& Contratados() const { return save.contratados; }
  const std::vector<Motorista>& Candidatos() const { return save.candidatos; }

  // Hiring.
  void GerarCandidatos();
  Refusal Contratar(const std::string& id);
  Refusal Demitir(std::string id);
  Refusal TirarCNH(const std::string& id);
  int CustoDiarioTotal() const;
  double TempoRenovarCandidatos() const { return SecondsUntil(save.renovarCandidatosTicks); }

  // Trucks, by their place in Trucks().
  static bool CaminhaoOcupado(int truckIndex);
  bool PossuiBruto(int i) const;
  bool Possui(int i) const { return !IsStarter(i) && PossuiBruto(i); }
  bool MostrarNaLista(int i) const { return PossuiBruto(i); }
  static bool SelecionadoPeloJogador(int i);
  bool PodeVoltarParaInicial(int idx) const;
  bool JogadorSemCaminhaoProprio() const;
  bool PrecisaReservar() const { return reservarUmParaJogador && JogadorSemCaminhaoProprio(); }
  int LivresBrutos() const;
  int CaminhoesLivres() const { return std::max(0, LivresBrutos() - PrecisaReservar()); }
  int QtdLivresComCaminhao() const;
  SpritePtr IconeCaminhao(int i) const;
  std::string NomeCaminhao(int i) const;
  Refusal MotivoBloqueio(const Motorista& m, int idx) const;
  Refusal Vincular(const std::string& id, int idx);
  Refusal Desvincular(const std::string& id);
  void SelecionarInicial();

  // Trips.
  /// The best expected profit first; the same until the driver's seed changes.
  std::vector<Frete> FretesPara(const Motorista& m);
  static bool PodeAtualizarFretes(const Motorista& m) { return Agora() >= m.proximoRefreshFretesTicks; }
  static double TempoAtualizarFretes(const Motorista& m) { return SecondsUntil(m.proximoRefreshFretesTicks); }
  Refusal AtualizarFretes(const std::string& id, bool ignorarCooldown);
  Refusal EnviarFrete(const std::string& id, const Frete& f);
  /// The trip's net result; 0 when there was no delivery to collect.
  int Receber(const std::string& id);
  SpritePtr IconeCarga(const std::string& cargaId);
  static std::string NomeCarga(const CargaScriptable* cargo);

  // Waiting, and skipping it.
  static bool EmViagem(const Motorista& m);
  static double Restante(const Motorista& m) { return SecondsUntil(m.fimTicks); }
  static float Progresso(const Motorista& m);
  int QtdProntas() const;
  void PularTempo(const std::string& id);
  void PularComAnuncio(const std::string& id);
  void AtualizarFretesComAnuncio(const std::string& id, const DriverAction& depois);

  // The ledger.
  void LancarBruto(Lancamento entry);
  static void RegistrarFreteJogador(int valor, const std::string& origem, const std::string& destino);
  static std::string NomeJogador();
  static std::string NomeLancamento(TipoLancamento tipo);
  const std::vector<Lancamento>& Lancamentos() const { return save.lancamentos; }
  int64_t TotalTipo(TipoLancamento tipo) const;
  int64_t LucroTotal() const;
  bool Contratado(const std::string& id) { return Find(id); }

  // Names and logo.
  /// A proper name in the current language. An unknown one is asked for online, and OnMudou tells of the
  /// answer.
  static std::string Tr(const std::string& pt);
  /// The text in the translation service's reply; empty when it holds none.
  static std::string LerResposta(std::string_view reply);
  std::string NomeEmpresa() const;
  const std::string& NomeEmpresaSalvo() const { return save.nomeEmpresa; }
  const std::string& LogoCodigo() const { return save.logoUrl; }
  Refusal DefinirEmpresa(const std::string& name, const std::string& code);
  /// The image code at the end of a pasted address.
  static std::string LimparCodigo(std::string_view text);
  static bool CodigoValido(const std::string& code);
  std::string LogoUrl() const;
  static std::string CaminhoLogo();
  static std::optional<std::string> CaminhoArquivoLogo();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override { paused ? Salvar() : Tick(); }
  void OnQuit() override { Salvar(); }
  void OnDestroy() override;

 private:
  static double SecondsUntil(int64_t ticks);
  static Refusal Gone();
  /// Empty for a hired driver who is free.
  static Refusal RefuseUnlessFree(const Motorista* m);
  /// Empty for a hired driver who has no freight under way.
  static Refusal RefuseOnTheRoad(const Motorista* m);
  static void DrawSeed(Motorista& m);

  void Carregar();
  Motorista GerarCandidato() const;
  bool IsStarter(int i) const { return bloquearPrimeiroCaminhao && i == indicePrimeiroCaminhao; }
  bool NeededByPlayer(int i) const { return SelecionadoPeloJogador(i) && !PodeVoltarParaInicial(i); }

  RelatorioViagem Settle(const Motorista& m) const;
  void BookDelivery(const Motorista& m, const RelatorioViagem& r);
  void BookTripCosts(const Motorista& m, int fuel, int litres, int salary);
  /// An entry of the driver's present trip.
  void LancarViagem(const Motorista& m, TipoLancamento tipo, int valor, int extra = 0);
  /// Takes an amount that belongs to no trip from the wallet, and books it.
  void Charge(const Motorista& m, TipoLancamento tipo, int cost);

  static void BeginPhase(Motorista& m, EstadoMotorista estado, double seconds);
  static bool AtualizarEstado(Motorista& m, int64_t now);
  bool ProcessarSalario(Motorista& m, int64_t now);
  void ComAnuncio(const std::string& id, const DriverAction& reward);
  /// Schedules the notice for the end of the driver's trip, rest or course.
  static void Notificar(const Motorista& m, double seconds);
  static void CancelarNotificacoes(const Motorista& m);

  std::string Translate(const std::string& pt);
  void PedirTraducao(const std::string& name, const std::string& language);
  void AskNextTranslation();
  void TakeTranslation(const std::string& text, const std::string& error);
  void CarregarCacheTraducao();
  void CarregarLogo();
  void BaixarLogo();
  static void ApagarLogo();

  float timerTick = 0;  ///< s of real time
  std::map<std::string, SpritePtr> cargoIcons;
  std::map<std::string, TraducaoNome> mapaTraducao, cacheOnline;
  /// Names and their languages; the first is the one being asked.
  std::deque<std::pair<std::string, std::string>> filaTraducao;
  std::set<std::string> pedidosTraducao;
  bool newTranslations = false;
};

}  // namespace korvo
