// One thing the player can do with a key or a controller, and the text form of what it is bound to:
// "k:Space", "b:buttonSouth", "a:leftStick/x", "a-:leftStick/y", or empty for nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace korvo {

enum class TipoAcao { Botao, Eixo, Pedal };
/// When the binding screen lists an action.
enum class GrupoAcao { Sempre, SoManual, SoAutomatico, Oculto };

struct AcaoInput {
  std::string id;
  std::string nome;  ///< in Portuguese
  TipoAcao tipo = TipoAcao::Botao;
  GrupoAcao grupo = GrupoAcao::Sempre;
  std::string padrao1, padrao2;  ///< the default controller and keyboard bindings
  bool inverter = false;
  Ref<Object> alvoUI, alvoUI2;   ///< the screen buttons that it presses
  bool exigirAlvoAtivo = false;  ///< never presses a hidden button
  std::function<void()> aoApertar, aoSoltar;

  std::string bind1, bind2;
  bool toque = false;  ///< held from outside
  bool estado = false, down = false, up = false;
  Ref<Object> alvoUsado;       ///< the button that is being held for it
  bool cliqueMarcado = false;  ///< that button has had its click already
};

/// A binding's text, taken apart.
struct Binding {
  enum class Source { None, Key, Button, Axis, NegativeAxis };

  explicit Binding(std::string_view text);

  Source source = Source::None;
  std::string_view path;  ///< or the key's name
};

bool EhEixo(std::string_view bind);
/// The other axis of the same stick.
std::optional<std::string> EixoIrmao(std::string_view path);
/// The binding as the player reads it.
std::string Amigavel(std::string_view bind);

}  // namespace korvo
