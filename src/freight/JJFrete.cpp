/*
 * Places the running job's trailer, chosen from Data's list by the cargo's index, and loads
 * companies by asset name.
 */
#include "freight/JJFrete.h"

#include "shell/trucks/Data.h"

namespace korvo {

void JJFrete::SummonTrailer() {
  if (UsaReboque()) CreateTrailer(atual->origem->trailerPosition, atual->origem->TrailerHeading());
}

Object& JJFrete::CreateTrailer(Vec3 position, Quat rotation) {
  // Needs a running job: value() throws when there is none.
  return Instantiate(Data::Instance()->Reboque.at(atual.value().carga->reboque), position, rotation);
}

JJFrete* JJFrete::Find(const std::string& id) { return Assets::Load<JJFrete>(kFolder + ("/" + id)); }

}  // namespace korvo
