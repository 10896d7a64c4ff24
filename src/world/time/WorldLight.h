// Real lamps are dear, so of all those in a zone only the few nearest the player are lit.
#pragma once

#include "platform/render/Light.h"
#include "platform/storage/Variable.h"

namespace korvo {

/// A group of lamps that burn by night, fading in and out as the truck passes.
class WorldLight : public Component {
 public:
  Ref<BoolVariable> luzSimulada;
  float maxDistance = 0;  ///< m from the truck
  uint8_t maxObjets = 2;
  float refreshRate = 0.2f;                 ///< s
  float horasInicio = 0, horasTermina = 0;  ///< may span midnight; equal means always
  Ref<Object> parent;                       ///< optional; active exactly within those hours
  std::vector<Ref<Light>> lights;

 protected:
  void OnCreate() override;
  void OnStart() override {
    Every(0, refreshRate, [this] { Refresh(); });
  }

 private:
  void Refresh();
  Routine FadeIn(Ref<Light> lamp);
  Routine FadeOut(Ref<Light> lamp);
};

/// Keeps the two lamps nearest the walker, or else the truck, switched on.
class ControladorDeLuz : public Component {
 public:
  float distanciaLimite = 10;  ///< m
  std::vector<Ref<Light>> luzes;

 protected:
  void OnStart() override {
    Every(0.5, 0.3, [this] { Refresh(); });
  }

 private:
  void Refresh();
};

}  // namespace korvo
