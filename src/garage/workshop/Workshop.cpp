/*
 * Lists a vehicle's parts as buttons, previews the one that is clicked, and buys or drops the
 * previews together. Subject() names the vehicle, and the list methods need it to be set. After
 * each click UpdateText copies the vehicle's preview total into priceTotal, which PanelConfirm and
 * Pay go by. Complete and CancelChanges are the two ways out; both lean on the derived class for
 * the parts that only it knows.
 */
#include "garage/workshop/Workshop.h"

#include "platform/core/Text.h"
#include "platform/storage/Store.h"
#include "shell/language/LanguageApplier.h"
#include "shell/profile/UserState.h"

namespace korvo {

std::string Workshop::TranslateAccessoryName(const std::string& name) const {
  return accessoryTranslations.ByPiece(name, LanguageApplier::Current());
}

void Workshop::Empty(const PartObjects& containers, Buttons& list) {
  for (Object* container : containers) {
    for (Object* button : container->Children()) {
      button->SetActive(false);  // or it would hold its place in the list for this frame
      button->Destroy();
    }
  }
  // One list holds the buttons of all the containers, so it is cleared once they have all been
  // emptied.
  list.clear();
}

void Workshop::ShowFirst(const PartObjects& containers) {
  for (size_t i = 0; i < containers.size(); ++i) containers[i]->SetActive(i == 0);
}

ButtonGarage& Workshop::MakeButton(Object& container, const CustomPart& part, const std::string& name,
                                   SpritePtr icon, std::function<void(ButtonGarage&)> pick) {
  ButtonGarage& button = *Instantiate(btnGarage, container).Get<ButtonGarage>();
  button.txts[0]->text = TranslateAccessoryName(name);
  button.txts[1]->text = "R$" + Text::Fixed(part.price, 2);
  button.imgs[0]->sprite = std::move(icon);
  button.imgs[2]->Owner().SetActive(part.purchased);
  // The listener ends with the vehicle, whose records `pick` points into.
  button.btns[0]->onClick.Add(Subject(), [this, &button, pick = std::move(pick)] {
    // The pick changes the previews, so the total is read after it.
    pick(button);
    UpdateText();
  });
  return button;
}

void Workshop::ListWheels() {
  Empty(contentWheels, wheelItems);
  auto& axles = Subject()->axisWheels;
  // The shorter side sets the limit: three axles with two containers list only the first two.
  for (int i = 0; i < std::min(std::ssize(axles), std::ssize(contentWheels)); ++i) {
    for (WheelsModels& model : axles[i].wheelsModels) {
      // The axle number is copied because i moves on, while model refers to the vehicle's own
      // record.
      AddButton(*contentWheels[i], wheelItems, model, [this, &model, i](ButtonGarage&) {
        Subject()->SetWheels(model, i);
        ListWheels();
      });
    }
  }
}

void Workshop::ListCovers() {
  Empty(contentCovers, coverItems);
  auto& axles = Subject()->axisScrewCovers;
  for (int i = 0; i < std::min(std::ssize(axles), std::ssize(contentCovers)); ++i) {
    for (CoversModels& model : axles[i].coversModels) {
      AddButton(*contentCovers[i], coverItems, model, [this, &model, i](ButtonGarage&) {
        Subject()->SetCovers(model, i);
        ListCovers();
      });
    }
  }
}

void Workshop::ListSuspension() {
  Empty({contentSuspension}, suspItens);
  for (PresetSuspension& preset : Subject()->presets) {
    AddButton(*contentSuspension, suspItens, preset, [this, &preset](ButtonGarage&) {
      Subject()->ApplySuspension(&preset);
      // Builds the buttons anew, so they show the state after the pick.
      ListSuspension();
    });
  }
}

void Workshop::ListAll() {
  ListAccessories();
  ListWheels();
  ListCovers();
  ListSuspension();
  UpdateText();
}

void Workshop::UpdateText() {
  if (!Subject()) return;
  priceTotal = Subject()->totalPreviewPrice;
  for (ui::Label* label : totalText) label->text = TotalCaption() + Text::Fixed(priceTotal, 2);
}

void Workshop::PanelConfirm() {
  if (!Subject()) return;
  if (priceTotal > 0) return panelConfirm->SetActive(true);
  // With nothing to pay there is no question to ask. The trailer's workshop answers false here and
  // keeps its lists as they are.
  Complete(RelistsWhenFree());
}

void Workshop::Pay(float share) {
  if (!Subject()) return;
  UserState& wallet = *UserState::Instance();
  if (priceTotal > static_cast<float>(wallet.money())) return noMoney->SetActive(true);
  Store::Batch purchase;  // each part saves itself; the charge and every part must land together
  // SetMoney is given the change, not a new balance: a total of 100 at a share of 0.5 passes -50.
  wallet.SetMoney(-priceTotal * share);
  Complete(true);
}

void Workshop::Complete(bool relist) {
  // A free change comes straight from PanelConfirm, without the batch that Pay opens, so it needs
  // one here.
  Store::Batch fitting;
  Subject()->previewPrices.clear();
  BuyPreviews();
  if (relist) ListAll();
  Start(ShowSaved());
}

void Workshop::CancelChanges() {
  if (!Subject()) return;
  Subject()->previewPrices.clear();
  DropPreviews();
  // Follows DropPreviews, so the buttons and the total show the vehicle without its previews.
  ListAll();
  Start(ShowSaved());
}

Routine Workshop::ShowSaved() {
  mudancaSalva->SetActive(true);
  // Only this routine waits; the caller carries on while the notice stays up for two seconds.
  co_await Seconds(2);
  mudancaSalva->SetActive(false);
}

// Empties only the shared lists; a derived class with lists of its own empties those itself.
void Workshop::RemoveTruck() {
  Empty({contentAcc}, items);
  Empty(contentWheels, wheelItems);
  Empty(contentCovers, coverItems);
  Empty({contentSuspension}, suspItens);
}

}  // namespace korvo
