// The action table, capturing new bindings, and what is stored.
#include <optional>
#include <utility>

#include "controls/GamepadInput.h"
#include "platform/core/Json.h"
#include "platform/input/Controller.h"
#include "platform/input/Input.h"
#include "platform/storage/Store.h"
#include "vehicle/gearbox/CambioAuto.h"

namespace korvo {
namespace {

/// Keeps the press that began a capture from ending it.
constexpr double kCaptureDelay = 0.05;  ///< s
// Measured from where the axis stood when the capture began, not from zero. An axis that rests at
// -1 is taken once it reaches -0.4, and a stick drifting at 0.1 has to reach 0.7 or -0.5.
constexpr float kCaptureTravel = 0.6f;

// Saving and loading both walk these tables through member pointers, so a setting added here is
// covered in both directions under the same key.
constexpr std::pair<const char*, float GamepadInput::*> kStoredNumbers[] = {
    {"Binds_v1_sd", &GamepadInput::sensDirecao},
    {"Binds_v1_zd", &GamepadInput::zonaMortaDirecao},
    {"Binds_v1_su", &GamepadInput::suavizacaoDirecao},
    {"Binds_v1_av", &GamepadInput::assistenciaVelocidade},
    {"Binds_v1_sc", &GamepadInput::sensCamera}};
constexpr std::pair<const char*, bool GamepadInput::*> kStoredSwitches[] = {
    {"Binds_v1_id", &GamepadInput::inverterDirecao}, {"Binds_v1_iy", &GamepadInput::inverterY}};
constexpr const char* kInputOnKey = "Binds_v1_on";
constexpr const char* kHideButtonsKey = "Binds_v1_hideui";

/// Three parallel lists, an entry for each action.
struct Salvo {
  // Index i means the same action in all three lists. Carregar accepts b1 or b2 being shorter than
  // ids.
  std::vector<std::string> ids, b1, b2;
};

/// Anything malformed counts as no save.
std::optional<Salvo> ReadSalvo() {
  try {
    // With nothing stored this reads an empty object, which leaves no ids and so ends as no save.
    const Json record = Json::parse(Store::GetString(GamepadInput::CHAVE, "{}"));
    Salvo salvo;
    ReadField(record, "ids", salvo.ids);
    ReadField(record, "b1", salvo.b1);
    ReadField(record, "b2", salvo.b2);
    if (salvo.ids.empty()) return {};
    return salvo;
  } catch (const Json::exception&) {
    return {};
  }
}

}  // namespace

// Only appends the row. The lookup map does not know it until Indexar runs, which CriarPadrao does
// once after its last row.
void GamepadInput::Nova(Id id, std::string nome, TipoAcao tipo, std::string p1, std::string p2,
                        GrupoAcao grupo) {
  acoes.push_back({std::string(id), std::move(nome), tipo, grupo, std::move(p1), std::move(p2)});
}

// Adds to whatever the table holds, so MenuCriarPadrao clears it first. In a binding, "k:" marks a
// key, "b:" a controller button, "a:" an axis and "a-:" an axis used in reverse.
void GamepadInput::CriarPadrao() {
  constexpr TipoAcao kAxis = TipoAcao::Eixo, kPedal = TipoAcao::Pedal, kButton = TipoAcao::Botao;
  Nova(DIRECAO, "Direção", kAxis, "a:leftStick/x", "");
  Nova(ACELERADOR, "Aceleração", kPedal, "a:rightTrigger", "k:W");
  Nova(FREIO, "Freio", kPedal, "a:leftTrigger", "k:S");
  Nova(SOBE, "Subir Marcha  (R-N-D no automático)", kButton, "b:rightShoulder", "k:E");
  Nova(DESCE, "Descer Marcha  (D-N-R no automático)", kButton, "b:leftShoulder", "k:Q");
  Nova(FREIO_MAO, "Freio de Mão", kButton, "b:buttonSouth", "k:Space");
  Nova(FREIO_MOTOR, "Freio Motor", kButton, "b:buttonEast", "k:B");
  Nova(SETA_E, "Seta Esquerda", kButton, "b:dpad/left", "k:Z");
  Nova(SETA_D, "Seta Direita", kButton, "b:dpad/right", "k:X");
  Nova(ALERTA, "Pisca-Alerta", kButton, "b:dpad/down", "k:P");
  Nova(BUZINA, "Buzina", kButton, "b:buttonWest", "k:H");
  Nova(MOTOR, "Ligar Motor", kButton, "b:select", "k:M");
  Nova(FAROL, "Farol", kButton, "b:leftStickPress", "k:L");
  Nova(PISCA_FAROL, "Piscar Farol", kButton, "", "k:V");
  Nova(BARRA_LIMPA, "Barra Limpa", kButton, "", "k:J");
  Nova(CAMERA, "Trocar Câmera", kButton, "", "k:C");
  Nova(CARRETA, "Engatar / Desengatar Carreta", kButton, "", "k:G");
  Nova(ENTRAR_SAIR, "Entrar / Sair do Veículo", kButton, "", "k:F");
  Nova(CAM_X, "Câmera - Girar", kAxis, "a:rightStick/x", "");
  Nova(CAM_Y, "Câmera - Subir/Descer", kAxis, "a:rightStick/y", "");
  Nova(ZOOM_MAIS, "Câmera - Zoom +", kButton, "", "k:Equals");
  Nova(ZOOM_MENOS, "Câmera - Zoom -", kButton, "", "k:Minus");
  Nova(CAM_RESET, "Resetar Câmera", kButton, "", "k:Home");
  Nova(MENU, "Abrir Menu", kButton, "b:start", "k:Tab", GrupoAcao::Oculto);
  // Has to come before the loop below, which looks two of the new actions up and uses the results
  // without a null check.
  Indexar();
  for (Id id : {CARRETA, ENTRAR_SAIR}) Acao(id)->exigirAlvoAtivo = true;
  LigarNaUI();
}

// Keeps positions rather than pointers, so growth of the vector does no harm, but removing or
// reordering rows makes the map stale. Rows without an id are left out, and of two rows with the
// same id the first one wins.
void GamepadInput::Indexar() {
  mapaAcao.clear();
  for (size_t i = 0; i < acoes.size(); ++i)
    if (!acoes[i].id.empty()) mapaAcao.try_emplace(acoes[i].id, i);
}

void GamepadInput::MenuLimpar() {
  acoes.clear();
  Indexar();
}

void GamepadInput::MenuCriarPadrao() {
  acoes.clear();
  CriarPadrao();
}

bool GamepadInput::Automatico() const { return scene.cambioAuto && scene.cambioAuto->isAuto; }

// With no gearbox known, Automatico is false and the manual group shows. The menu action's group,
// Oculto, matches neither test and stays off the screen.
bool GamepadInput::MostrarNaTela(const AcaoInput& action) const {
  return action.grupo == GrupoAcao::Sempre ||
         action.grupo == (Automatico() ? GrupoAcao::SoAutomatico : GrupoAcao::SoManual);
}

std::string GamepadInput::Bind(Id id, int slot) const {
  const AcaoInput* action = Acao(id);
  return !action ? "" : slot == 0 ? action->bind1 : action->bind2;
}

// `bind` is a copy: it may be one of the strings about to be cleared.
void GamepadInput::Definir(Id id, int slot, std::string bind) {
  AcaoInput* target = Acao(id);
  if (!target) return;
  // Clearing comes before the assignment, so a binding ends up in one slot at most, even within
  // the same action. Giving "k:W" to the brake takes it from the throttle. Only identical strings
  // collide: "a:" and "a-:" on one path can serve two actions.
  for (AcaoInput& action : acoes)
    for (std::string* other : {&action.bind1, &action.bind2})
      if (*other == bind) other->clear();
  (slot == 0 ? target->bind1 : target->bind2) = std::move(bind);
  CommitBindings();
}

void GamepadInput::AutoConfigurar() {
  for (AcaoInput& action : acoes) {
    // Without a controller the first slots are left empty and the keys in the second slots do the
    // work.
    action.bind1 = Conectado() ? action.padrao1 : "";
    action.bind2 = action.padrao2;
  }
  // Steering takes both slots, so its keys cannot sit beside the stick as other defaults do.
  if (AcaoInput* steering = Acao(DIRECAO); steering && !Conectado()) {
    // Eixo reads the first slot as the positive key and the second as the negative one, so D
    // steers towards 1 and A towards -1.
    steering->bind1 = "k:D";
    steering->bind2 = "k:A";
  }
  CommitBindings();
}

// The emptied table is saved with its ids, so TemSalvo still reports a save afterwards as long as
// there are actions.
void GamepadInput::LimparTudo() {
  for (AcaoInput& action : acoes) action.bind1 = action.bind2 = "";
  CommitBindings();
}

// Stores first, so a listener that reads the store already finds the new bindings.
void GamepadInput::CommitBindings() const {
  Salvar();
  Avisar();
}

void GamepadInput::Salvar() const {
  Salvo salvo;
  for (const AcaoInput& action : acoes) {
    salvo.ids.push_back(action.id);
    salvo.b1.push_back(action.bind1);
    salvo.b2.push_back(action.bind2);
  }
  Store::SetString(CHAVE, ToText({{"ids", salvo.ids}, {"b1", salvo.b1}, {"b2", salvo.b2}}));
  Store::Save();
}

// Starts from empty slots, so an action that the save lacks ends up unbound instead of keeping its
// earlier binding. Saved ids that the table no longer has are skipped.
void GamepadInput::Carregar() {
  for (AcaoInput& action : acoes) action.bind1 = action.bind2 = "";
  const Salvo salvo = ReadSalvo().value_or(Salvo{});
  for (size_t i = 0; i < salvo.ids.size(); ++i) {
    AcaoInput* action = Acao(salvo.ids[i]);
    if (action && i < salvo.b1.size()) action->bind1 = salvo.b1[i];
    if (action && i < salvo.b2.size()) action->bind2 = salvo.b2[i];
  }
  Avisar();
}

bool GamepadInput::TemSalvo() { return ReadSalvo().has_value(); }

// Leaves the bindings in memory and the stored settings as they are; only the record of bindings
// goes.
void GamepadInput::MenuApagarSalvos() {
  Store::Delete(CHAVE);
  Store::Save();
}

void GamepadInput::IniciarCaptura(Id id, int slot) {
  baseEixos.clear();
  // Notes where each axis rests now, since Capture judges movement by the difference from this
  // value.
  for (const std::string& path : listaEixos) baseEixos[path] = AxisPath(path);
  capturaId = id;
  capturaSlot = slot;
  capturaInicio = Input::EventTime();
  Avisar();
}

void GamepadInput::CancelarCaptura() {
  capturaId.reset();
  Avisar();
}

void GamepadInput::Capture() {
  // Also covers the case of no capture running: TempoCapturando is then 0, so the empty capturaId
  // below is never dereferenced.
  if (TempoCapturando() < kCaptureDelay) return;
  const bool clear = Input::KeyDown("Escape");
  const std::string bind = clear ? "" : FindPressedBinding();
  // The exchange ends the capture before Definir raises AoMudarBind, so listeners already see
  // Capturando as false. The id taken out lives until the call returns.
  if (clear || !bind.empty()) Definir(*std::exchange(capturaId, std::nullopt), capturaSlot, bind);
}

// Keys are tried before buttons and buttons before axes, and the first match wins. Empty means
// that nothing has been used yet.
std::string GamepadInput::FindPressedBinding() const {
  for (const std::string& key : Input::KeyNames())
    if (Input::KeyDown(key)) return "k:" + key;
  for (const std::string& path : listaBotoes)
    if (dev->Down(path)) return "b:" + path;
  for (const std::string& path : listaEixos) {
    auto rest = baseEixos.find(path);
    // An axis with no resting value, such as one listed after the capture began, counts as
    // unmoved. From a rest of 0.05, a reading of -0.6 is a travel of -0.65 and gives an "a-:"
    // binding.
    float travel = rest == baseEixos.end() ? 0 : AxisPath(path) - rest->second;
    if (std::abs(travel) >= kCaptureTravel) return (travel < 0 ? "a-:" : "a:") + path;
  }
  return {};
}

void GamepadInput::SetUsarGamepad(bool v) {
  Store::SetInt(kInputOnKey, usarGamepad = v);
  Store::Save();
  AplicarUIToque();
}

void GamepadInput::SetEsconderUIToque(bool v) {
  Store::SetInt(kHideButtonsKey, esconderUIToque = v);
  Store::Save();
  AplicarUIToque();
}

// The groups hide only while both switches are on, which is why both setters end here.
void GamepadInput::AplicarUIToque() const {
  for (Object* group : scene.botoesUIToque)
    if (group) group->SetActive(!(usarGamepad && esconderUIToque));
}

// The two switches kept outside the tables are stored by their own setters.
void GamepadInput::SalvarAjustes() const {
  for (auto [key, field] : kStoredNumbers) Store::SetFloat(key, this->*field);
  for (auto [key, field] : kStoredSwitches) Store::SetInt(key, this->*field);
  Store::Save();
}

// Each field's current value is passed as the fallback, so a key that was never stored leaves the
// default standing.
void GamepadInput::CarregarAjustes() {
  usarGamepad = Store::GetInt(kInputOnKey, usarGamepad) == 1;
  esconderUIToque = Store::GetInt(kHideButtonsKey, esconderUIToque) == 1;
  for (auto [key, field] : kStoredNumbers) this->*field = Store::GetFloat(key, this->*field);
  for (auto [key, field] : kStoredSwitches) this->*field = Store::GetInt(key, this->*field) == 1;
}

}  // namespace korvo
