/*
 * Shows one job as coloured rich text and starts it when the player accepts. FreteUI calls SetItem
 * for each row in use, and the row keeps its own copy of the job, so AceitarFrete does not depend
 * on the list or its current page.
 */
#include "freight/jobs/ItemFreteUI.h"

#include <fmt/core.h>

#include "freight/jobs/FreteLoop.h"
#include "freight/jobs/FreteUI.h"
#include "platform/core/Text.h"
#include "shell/language/TraducaoNomes.h"

namespace korvo {
namespace {

std::string Coloured(Color color, const std::string& text) {
  return fmt::format("<color=#{}>{}</color>", ItemFreteUI::Hex(color), text);
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }
std::string Nome(const std::string& name) { return TraducaoNomes::Tr(name); }

}  // namespace

std::string ItemFreteUI::Hex(Color color) {
  Rgba8 bytes = color;
  // Two digits for each channel, padded with zero: 10 becomes "0A". Without the padding the tag
  // could get fewer than six digits.
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

void ItemFreteUI::SetItem(const Frete& job) {
  frete = job;
  Ajustar();
  if (textoAceitar) textoAceitar->text = TraducaoNomes::T("Aceitar", "Accept", "Aceptar");
  // The job needs a cargo, an origin and a destination, as none of them is checked here.
  Icone->sprite = job.carga->icone;
  carga->text = Coloured(corCarga, Bold(Nome(job.carga->nome))) + "  " +
                Coloured(corPeso, Text::Short(job.pesoToneladas) + " t");
  rota->text = Coloured(corEmpresa, Nome(job.origem->nome)) + "  " + Coloured(corSeta, ">") + "  " +
               Coloured(corEmpresa, Bold(Nome(job.destino->nome)));
  cidade->text = Coloured(corCidade, job.destino->cidade);
  distancia->text = Coloured(corDistancia, Bold(Text::Grouped(job.Km(multiplicadorKm))) + " km");
  premio->text = Coloured(corPremio, Bold("R$ " + Text::Grouped(job.premio)));
}

void ItemFreteUI::AceitarFrete() {
  FreteLoop::StartFrete(frete);
  // The list closes even when StartFrete ignores the job because another is running.
  FreteUI::CloseAll();
}

void ItemFreteUI::Ajustar() {
  // The layout is set once, on the first fill. While ajustarTextos is off the flag is left alone,
  // so turning it on later still takes effect at the next SetItem.
  if (!ajustarTextos || std::exchange(ajustado, true)) return;
  for (ui::Label* label : {carga, rota, cidade, distancia, premio})
    if (label) UmaLinha(*label);
}

void ItemFreteUI::UmaLinha(ui::Label& label) const {
  label.wrap = false;
  label.overflow = ui::Label::Overflow::Ellipsis;
  label.minFontSize = tamanhoMinimo;
}

}  // namespace korvo
