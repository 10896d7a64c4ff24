// What the truck's and the trailer's workshop screens share: the lists of parts, the total and the till.
// Without a vehicle nothing is bought or charged.
#pragma once

#include "garage/PartNames.h"
#include "garage/parts/CustomVehicle.h"
#include "garage/workshop/ButtonGarage.h"

namespace korvo {

class Workshop : public Component {
 public:
  using Buttons = std::vector<Ref<ButtonGarage>>;

  Ref<Object> contentAcc, contentSuspension;
  PartObjects contentWheels, contentCovers;  ///< one for each axle
  Template btnGarage;
  PartObjects categorias;  ///< the categories' panels
  PartObjects noUse;       ///< buttons of categories that a vehicle may lack
  Ref<Object> noMoney, panelConfirm, mudancaSalva;
  std::vector<Ref<ui::Label>> totalText;
  float priceTotal = 0;
  Buttons items, wheelItems, coverItems, suspItens;

  /// The buy button; it asks first when there is something to pay.
  void PanelConfirm();
  void ConfirmChanges() { Pay(1); }
  /// Half price, though the player must have the whole.
  void ConfirmChangesAds() { Pay(0.5f); }
  void CancelChanges();
  /// Leaves the workshop.
  virtual void RemoveTruck();
  void UpdateText();
  std::string TranslateAccessoryName(const std::string& name) const;
  /// The vehicle being worked on, if any.
  virtual CustomVehicle* Subject() const = 0;

 protected:
  explicit Workshop(const std::string& nameTable) : accessoryTranslations(nameTable) {}

  virtual void BuyPreviews() = 0;
  virtual void DropPreviews() = 0;
  virtual void ListAccessories() = 0;
  virtual void ListAll();
  virtual std::string TotalCaption() const { return "Preço Total: R$ "; }
  virtual bool RelistsWhenFree() const { return true; }

  static void Empty(const PartObjects& containers, Buttons& list);
  static void ShowFirst(const PartObjects& containers);
  /// `pick` runs at a click, and the total is brought up to date after it.
  template <class Part>
  void AddButton(Object& container, Buttons& list, const Part& part,
                 const std::function<void(ButtonGarage&)>& pick) {
    list.emplace_back(MakeButton(container, part, part.Name(), part.Icon(), pick));
    list.back()->Mark(Chosen(part));
  }
  template <class Part>
  static bool Chosen(const Part& part) {
    if constexpr (requires { part.selected; })
      if (part.purchased) return part.selected;
    return part.preview;
  }

 private:
  ButtonGarage& MakeButton(Object& container, const CustomPart& part, const std::string& name, SpritePtr icon,
                           std::function<void(ButtonGarage&)> pick);
  void ListWheels();
  void ListCovers();
  void ListSuspension();
  void Pay(float share);
  void Complete(bool relist);
  Routine ShowSaved();

  PartNames accessoryTranslations;
};

}  // namespace korvo
