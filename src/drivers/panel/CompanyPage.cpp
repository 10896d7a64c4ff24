// The company's name and logo, and its finances for a period.
#include <algorithm>

#include "drivers/Wording.h"
#include "drivers/panel/MotoristaUI.h"
#include "platform/storage/Config.h"

namespace korvo {

using namespace Wording;

namespace {

// Limits the rows of the entry list only; the summary and the result by driver still count the
// entries beyond it.
constexpr size_t kMostRows = 80;
constexpr int kNameLimit = 32, kLinkLimit = 120;  ///< characters
constexpr float kCardTitleSize = 38;

std::string NoEntries() {
  return Phrase("Nenhum lançamento nesse período.", "No entries in this period.",
                "Sin movimientos en este período.");
}

}  // namespace

// The entries are pointers into the manager's ledger, gathered for this build and handed to the
// three sections. They must not be kept afterwards, since a change to the ledger could leave them
// dangling.
void MotoristaUI::ConstruirEmpresa() {
  CardEmpresa();
  AddPeriodButtons();
  const int64_t start = PeriodStart();
  std::vector<const Lancamento*> entries;
  for (const Lancamento& entry : Mgr().Lancamentos())
    if (entry.ticks >= start) entries.push_back(&entry);
  AddSummary(entries);
  // Without entries this card would have a heading and nothing else, so it is left out; the
  // summary and the list have a remark for that case.
  if (!entries.empty()) AddDriverResults(entries);
  AddEntries(entries);
}

void MotoristaUI::CardEmpresa() {
  Object& card = Card(*lista);
  Object& top = Linha(card, 20);
  Icone(top, Mgr().Logo, {220, 140}, corNeutro);
  Object& column = Coluna(top, 6);
  // The player types this name, so markup is switched off and a tag in it appears as plain
  // characters.
  Heading(column, Mgr().NomeEmpresa(), 42).richText = false;
  Txt(column,
      Phrase("Nome e logo da sua transportadora", "Your company name and logo",
             "Nombre y logo de tu transportadora"),
      26, corTextoSec);

  AddDraftField(card, nameDraft, "companyName",
                Phrase("Nome da empresa", "Company name", "Nombre de la empresa"), Mgr().NomeEmpresaSalvo(),
                kNameLimit);
  AddDraftField(card, logoDraft, "companyLogo", "logo.jpg", Mgr().LogoCodigo(), kLinkLimit);
  Txt(card,
      Phrase("{}: só o final do link, ex: logo.jpg", "{}: only the link ending, e.g. logo.jpg",
             "{}: solo el final del enlace, ej: logo.jpg", Config::Text("imageServiceName")),
      24, corTextoSec);
  Object& buttons = Linha(card, 12);
  Btn(
      buttons, Phrase("Salvar", "Save", "Guardar"), corVerde,
      [this] { SaveCompany(logoDraft.field->Text()); }, 80);
  // Passes an empty code, which clears the logo. SaveCompany also reads the name field, so a name
  // typed but not yet saved is stored by this button too.
  if (!Mgr().LogoCodigo().empty())
    Btn(
        buttons, Phrase("Remover logo", "Remove logo", "Quitar logo"), corNeutro, [this] { SaveCompany({}); },
        80);
}

// Carries unsaved typing over a rebuild. The old field is compared with the value it was built
// from, not with the new stored one; otherwise a value changed elsewhere would pass for typing.
// Built from "A" and now reading "AB", the field keeps "AB"; still reading "A" while "C" is
// stored, it shows "C".
void MotoristaUI::AddDraftField(Object& card, Draft& draft, const char* name, std::string hint,
                                const std::string& stored, int limit) {
  // The field of the last build lasts until the end of this frame.
  const bool edited = draft.field && draft.field->Text() != draft.stored;
  // The old field's text is read before the assignment replaces the field, so both can be done in
  // one statement.
  draft.field = Input(card, name, std::move(hint), edited ? draft.field->Text() : stored, limit);
  draft.stored = stored;
  // Reconstruir notes the focus before it clears the list; giving it back here lets the player
  // type on through a rebuild.
  if (draft.focused) draft.field->BeginEditing();
}

void MotoristaUI::SaveCompany(const std::string& code) {
  // Forgotten first, so that the rebuild shows what was really stored.
  const Draft name = std::exchange(nameDraft, {}), logo = std::exchange(logoDraft, {});
  // The local copies still reach the fields on screen, although the members have already been
  // emptied.
  const Refusal refusal = Mgr().DefinirEmpresa(name.field->Text(), code);
  if (refusal.empty()) return;
  // The name went in all the same; only the refused code stays in its field, to be mended.
  logoDraft = logo;
  // The restored logo draft differs from its stored value, so AddDraftField treats it as edited
  // and keeps the refused code. The message comes after the rebuild.
  Reconstruir();
  Resultado(refusal);
}

void MotoristaUI::AddPeriodButtons() {
  Object& row = Linha(*lista, 12);
  auto add = [&](Period period, std::string caption) {
    // The period is copied, as it is a parameter that ends with this call. The choice itself lives
    // in periodoEmpresa, so it outlasts the buttons, which are rebuilt with the page.
    auto choose = [this, period] {
      periodoEmpresa = period;
      Reconstruir();
    };
    Btn(row, std::move(caption), period == periodoEmpresa ? corDestaque : corNeutro, choose, 72);
  };
  add(Period::Today, Phrase("Hoje", "Today", "Hoy"));
  add(Period::Week, Phrase("7 dias", "7 days", "7 días"));
  add(Period::All, Phrase("Tudo", "All time", "Todo"));
}

// Gives the earliest tick to include, in UTC like the entries. Today starts at local midnight,
// converted; the week is a rolling span of seven times 24 hours. At 15:00, Today reaches back to
// 00:00 and Week to 15:00 seven days ago. Zero lets everything in.
int64_t MotoristaUI::PeriodStart() const {
  if (periodoEmpresa == Period::Today) return DateTime::LocalNow().Midnight().ToUtc().ticks;
  return periodoEmpresa == Period::Week ? MotoristaManager::Agora() - 7 * DateTime::kTicksPerDay : 0;
}

// For all time the totals come from the manager's own sums per type, not from the listed entries;
// the shorter periods add up the entries they were given. The map keeps the rows in the order of
// the enum.
void MotoristaUI::AddSummary(const std::vector<const Lancamento*>& entries) {
  std::map<TipoLancamento, int64_t> totals;
  if (periodoEmpresa == Period::All)
    for (int i = 0; i < QtdTiposLancamento; ++i)
      totals[TipoLancamento(i)] = Mgr().TotalTipo(TipoLancamento(i));
  else
    for (const Lancamento* entry : entries) totals[entry->tipo] += entry->valor;

  Object& card = Card(*lista);
  Heading(card, Phrase("Resumo", "Summary", "Resumen"), kCardTitleSize);
  int64_t revenue = 0, expenses = 0;
  // Each type counts as a whole, on the side of its net sign. Expenses stay negative, so the
  // result is a plain sum: freight 5000, fuel -1200 and fines -300 give revenue 5000, expenses
  // -1500 and a result of 3500.
  for (const auto& [type, total] : totals) {
    (total > 0 ? revenue : expenses) += total;
    if (total != 0) LinhaValor(card, MotoristaManager::NomeLancamento(type), total, 30);
  }
  if (revenue == 0 && expenses == 0) Remark(card, NoEntries(), 30);
  Separador(card);
  LinhaValor(card, Phrase("Receitas", "Revenue", "Ingresos"), revenue, 32);
  LinhaValor(card, Phrase("Despesas", "Expenses", "Gastos"), expenses, 32);
  LinhaValor(card, Phrase("Resultado", "Result", "Resultado"), revenue + expenses, 42, Weight::Bold);
}

// Sums the entries by driver id, or by name where an entry has no id, and lists the best result
// first. The stable sort leaves drivers with equal sums in the order they first appear.
void MotoristaUI::AddDriverResults(const std::vector<const Lancamento*>& entries) {
  struct Result {
    std::string key, name;
    int64_t sum = 0;
  };
  std::vector<Result> results;
  for (const Lancamento* entry : entries) {
    const std::string& key = entry->motoristaId.empty() ? entry->motorista : entry->motoristaId;
    auto known = std::ranges::find(results, key, &Result::key);
    // This reference points into the vector and may be invalidated by the next emplace_back, so it
    // is taken afresh on each turn.
    Result& result = known == results.end() ? results.emplace_back(Result{key}) : *known;
    // Overwritten by each entry, so a driver whose name has changed appears under the one in the
    // newest entry.
    result.name = entry->motorista;
    result.sum += entry->valor;
  }
  std::ranges::stable_sort(results, std::greater(), &Result::sum);

  Object& card = Card(*lista);
  Heading(card, Phrase("Resultado por motorista", "Result by driver", "Resultado por conductor"),
          kCardTitleSize);
  const std::string former = " " + Tinted(kFaded, Phrase("(ex-funcionário)", "(former)", "(ex empleado)"));
  for (const Result& result : results)
    LinhaValor(card, Mgr().Contratado(result.key) ? result.name : result.name + former, result.sum, 30);
}

void MotoristaUI::AddEntries(const std::vector<const Lancamento*>& entries) {
  Object& card = Card(*lista);
  Heading(card, Phrase("Lançamentos", "Entries", "Movimientos"), kCardTitleSize);
  if (entries.empty()) Remark(card, NoEntries(), 28);
  // Marks the end of the walk backwards from the newest entry. With 200 entries it stops after the
  // last 80; with 5 the minimum keeps it from passing the beginning.
  const auto shown = entries.rbegin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), kMostRows));
  for (auto latest = entries.rbegin(); latest != shown; ++latest) {
    const Lancamento* entry = *latest;
    const std::string when = Tinted(kFaded, DateTime{entry->ticks}.ToLocal().Format("dd/MM HH:mm"));
    const std::string what = MotoristaManager::NomeLancamento(entry->tipo) + DetalheLancamento(*entry);
    LinhaValor(card, when + "  " + Figures({entry->motorista, what}), entry->valor, 26);
  }
}

// The meaning of extra depends on the type: litres for fuel, the kind of fine for a fine. A
// freight without a destination, fuel without litres and the other types get no detail.
std::string MotoristaUI::DetalheLancamento(const Lancamento& l) {
  if (l.tipo == TipoLancamento::Frete && !l.destino.empty()) return ": " + Route(l.origem, l.destino);
  if (l.tipo == TipoLancamento::Combustivel && l.extra > 0) return " (" + Whole(l.extra) + " L)";
  if (l.tipo == TipoLancamento::Multa) return ": " + Mgr().NomeMulta(l.extra);
  return {};
}

}  // namespace korvo
