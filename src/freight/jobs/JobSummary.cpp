/*
 * Builds the text from three formatted pieces: cargo with weight, distance and pay, then origin,
 * then destination, with names and captions passed through the translation helper.
 */
#include "freight/jobs/JobSummary.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "shell/language/TraducaoNomes.h"

namespace korvo {

std::string JobSummary(const Frete& job, float multiplicadorKm) {
  using Names = TraducaoNomes;
  // Cargo, origin and destination must be set, as all are dereferenced. Only the first two pieces
  // end in a line break, so no empty line follows the destination.
  return fmt::format(
             "<b>{0}</b>  <color=#8FB7FF>{1} t</color>  <color=#666666>|</color>  <color=#FFB020>{2} "
             "km</color>  "
             "<color=#666666>|</color>  <color=#55DD77>R$ {3}</color>\n",
             Names::Tr(job.carga->nome), Text::Short(job.pesoToneladas),
             Text::Grouped(job.Km(multiplicadorKm)), Text::Grouped(job.premio)) +
         fmt::format("<color=#9AA6B8>{}:</color> {} - {}\n", Names::T("Origem", "From", "Origen"),
                     Names::Tr(job.origem->nome), job.origem->cidade) +
         fmt::format("<color=#9AA6B8>{}:</color> <b>{}</b> - {}", Names::T("Destino", "To", "Destino"),
                     Names::Tr(job.destino->nome), job.destino->cidade);
}

}  // namespace korvo
