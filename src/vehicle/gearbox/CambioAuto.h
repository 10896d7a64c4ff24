// The truck's automatic gearbox. It keeps the transmission in manual shifting and chooses every gear itself,
// from the throttle, the slope and the time since the last shift.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class Vehicle;

class CambioAuto : public Component {
 public:
  enum class ModoCambio { N, R, D };

  Ref<Vehicle> mVeiculo;  ///< the one on this object when left empty
  ModoCambio modo = ModoCambio::N;
  bool isAuto = true;
  bool freioMotor = false;     ///< releasing the throttle always chooses an engine-brake gear
  bool cruiseControl = false;  ///< off the throttle, the shift points are those of half throttle
  bool modoPower = false;      ///< later shifts
  float rpmExtraPower = 400;
  bool puloNoPowerForaDaRampa = true;

  // Seconds: after an upshift and after a downshift before one the other way, and between any two.
  float intervaloVerifica = 1, intervaloReducao = 0.4f, intervaloMinimoTroca = 0.25f;
  int ultimaMarcha = 12;
  float velocidadeMaxima = 130;  ///< km/h
  float velMinAvaliaKmh = 2;     ///< below it only the start gear is considered
  float velMaxTrocaModo = 3;     ///< km/h, the fastest at which R can be selected

  // The slope.
  float grausRampa = 2, grausSubida = 4;
  float suavizacaoInclinacao = 3;  ///< 1/s
  LayerMask terrenoMask = kAllLayers;
  float alturaRaycast = 1, distanciaRaycast = 4;  ///< m above and below the origin
  float rpmExtraSubida = 350;                     ///< for each grausSubida of climb, at most twice

  // Shift points in rpm, at no, half and full throttle.
  float sobeMarchaBaixo = 1300, sobeMarchaMedio = 1550, sobeMarchaAlto = 1800;
  float desceMarchaBaixo = 850, desceMarchaMedio = 1000, desceMarchaAlto = 1150;
  float margemPercentual = 0.15f;  ///< share of the band between them kept as hysteresis

  // Skipping gears.
  bool permitePuloSubida = true, permitePuloReducao = true, naoPulaNaRampa = true;
  int marchaLimitePulo = 6, minMarchasParaPular = 10;
  int puloAcelAlto = 3, puloAcelMedio = 2, puloAcelBaixo = 1;
  int maxPuloSubida = 3, maxPuloReducao = 3;
  float rpmMinAposPulo = 1000;
  float margemForcaSubida = 250;  ///< rpm over the upshift point that force a single upshift

  // Braking and load.
  bool reduzAoFrear = true;
  float freioMinimo = 0.05f;
  float rpmAlvoFreioMotor = 1600;
  bool bloqueiaSubidaSobCarga = true;
  float aceleracaoMinSubida = 0;  ///< m/s^2

  // Pulling away.
  int marchaLargadaPlano = 3, marchaLargadaRampa = 2, marchaLargadaSubida = 1;
  bool nuncaAbaixoDaLargada = true;
  float velRearmaLargada = 12;  ///< km/h
  float porcGearMed = 0.4f;
  float acelMinArranque = 0.1f, acelDeadzone = 0.02f;

  /// Ignored above velMaxTrocaModo.
  void EngataR();
  void EngataN() { modo = ModoCambio::N; }
  void EngataD() { modo = ModoCambio::D; }
  void TogglePower() { modoPower = !modoPower; }
  void SetPower(bool ligado) { modoPower = ligado; }
  void AtualizaBotoes() { modoPower = modoPower && isAuto; }
  /// One gear, with the manual transmission in D.
  void SobeManual();
  void DesceManual();
  /// Whether those two would shift now.
  bool MayShiftByHand() const;

  /// 0 until the gearbox has first run.
  int MarchaAtual() const;
  ModoCambio ModoAtual() const { return modo; }
  bool EmRampa() const { return inclinacaoGraus > grausRampa; }
  /// Degrees, positive uphill, as the gearbox has come to measure it.
  float Inclinacao() const { return inclinacaoGraus; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

 private:
  bool Bound() const { return mVeiculo && !gearRatioMed.empty(); }
  float Kmh() const;
  void Read();
  float MeasureSlope() const;
  float MeasureWheelRpm() const;
  void TakeModeFromGear();
  void PreventStall();
  void Drive();
  void NoteShift(int gear, int direction);
  void DefineMarcha(int alvo, bool instantaneo);

  // Choosing the gear.
  void Evaluate();
  void ComputeShiftPoints();
  int Candidate() const;
  bool MayShiftNow(int direction) const;
  bool UpshiftAllowed() const;
  int WantedStep() const;
  int UpshiftChoice() const;
  /// Goes down a gear at a time, as far as one shift may, until `enough` holds for the gear reached.
  int ShiftDownUntil(const std::function<bool(int gear)>& enough) const;
  int StartGear() const;
  float RpmIn(int gear) const;
  float PowerRpm() const { return modoPower ? rpmExtraPower : 0; }

  float rpm = 0, rpmRoda = 0, rpmReferencia = 0;
  float sobeRPM = 0, desceRPM = 0, margemTroca = 0;
  float inclinacaoGraus = 0;  ///< positive uphill
  float aceleracaoLong = 0;   ///< m/s^2
  float velAnterior = 0;      ///< m/s
  float acel = 0, brake = 0, throttleSuave = 0;
  int marchaAtual = 0, ultimaDirecao = 0;
  double ultimaTroca = -999, proximaTrocaLivre = 0;  ///< s of game time
  bool isAutoAnterior = true;
  std::vector<float> gearRatioMed;  ///< km/h above which each gear is the one to start in
};

}  // namespace korvo
