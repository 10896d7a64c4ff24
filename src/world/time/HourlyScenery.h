// Looks and sounds that follow the hour.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"

namespace korvo {

/// Fades materials between their opacity by day and by night.
class AlphaMaterialPorHora : public Component {
 public:
  std::vector<MaterialPtr> materiais;
  float inicioDoDia = 6, inicioDaNoite = 18;  ///< the hours at which each change begins
  float duracaoDaTransicao = 1.5f;            ///< hours
  int alphaDia = 25, alphaNoite = 153;        ///< 0..255

  /// 0..1
  float OpacityAt(float hour) const;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  struct MaterialControlado {
    MaterialPtr material;
    const char* propriedadeCor;
  };

  std::vector<MaterialControlado> materiaisValidos;
};

class FogMorning : public Component {
 public:
  float morningStartHour = 6, morningEndHour = 9;
  float baseFogDensity = 0.0008f, morningExtra = 0.008f;  ///< 1/m
  float smoothSpeed = 0.5f;                               ///< 1/s

 protected:
  void OnStart() override;
  void OnFrame() override;
};

/// Plays the loops of town, country and road that are near the listener, by day or by night.
class AmbientSounds : public Component {
 public:
  std::vector<Ref<AudioSource>> sourcesCity, sourcesCamp, sourcesHighway;
  ClipPtr clipDayCity, clipNightCity, clipDayCamp, clipNightCamp, clipDayHighway, clipNightHighway;
  float maxDistance = 500;  ///< m

 protected:
  void OnStart() override;

 private:
  void Check();

  bool isNight = false;
};

}  // namespace korvo
