/*
 * Walks a vehicle's hierarchy and copies its paint, accessories and wheels into plain records for
 * sending. The two list builders cover what is switched on at the moment of the call, while
 * FindSkin also looks at switched off paints, so its result can be kept from creation on.
 */
#include "online/senders/Looks.h"

#include "garage/skins/AccessorySkin.h"
#include "garage/skins/SkinCustom.h"
#include "garage/wheels/VisualWheel.h"

namespace korvo {

SkinData SkinRecord(const SkinCustom& skin) {
  Color color = skin.GetColor();
  return {.skin = skin.skinCODE().value_or(""),
          .color = {color.r, color.g, color.b, color.a},
          .metallic = skin.Metallic()};
}

std::vector<AccessoryData> AccessoryRecords(const Object& root) {
  std::vector<AccessoryData> records;
  // An accessory without a code still gets a record, so the list also tells which accessories are
  // on.
  for (AccessorySkin* skin : root.GetAllInChildren<AccessorySkin>())
    records.push_back({.id = skin->accessory, .skin = skin->CODE().value_or("")});
  return records;
}

std::vector<WheelData> WheelRecords(const Object& root) {
  std::vector<WheelData> records;
  for (VisualWheel* wheel : root.GetAllInChildren<VisualWheel>()) {
    Rgba8 color = wheel->WheelColor;
    // Slots are narrowed to one byte: 255 is the highest that survives, and 256 would be sent as
    // 0.
    records.push_back({.axis = wheel->eixo,
                       .slot0 = static_cast<uint8_t>(wheel->slot0),
                       .slot1 = static_cast<uint8_t>(wheel->slot1),
                       .slot2 = static_cast<uint8_t>(wheel->slot2),
                       .color = {color.r, color.g, color.b, color.a}});
  }
  return records;
}

SkinCustom* FindSkin(const Object& root, bool cab) {
  SkinCustom::Tipo wanted = cab ? SkinCustom::Tipo::Cabine : SkinCustom::Tipo::Carroceria;
  for (SkinCustom* skin : root.GetAllInChildren<SkinCustom>(Search::All))
    if (skin->tipo == wanted) return skin;
  // Null means the vehicle has no such paint; the senders test for it before making a record.
  return nullptr;
}

}  // namespace korvo
