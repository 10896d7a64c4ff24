// The cab or the body of one of the player's vehicles, with its picture, paint colour and metallic finish.
#pragma once

#include "garage/skins/PictureSkin.h"
#include "garage/skins/SkinView.h"
#include "platform/core/HashMap.h"

namespace korvo {

class SkinCustom : public PictureSkin {
 public:
  enum class Tipo { Cabine, Carroceria };

  static inline HashMap<std::string, TexturePtr> SavedSkins;  ///< by `prefsid`
  /// After every preview's download, with whether a picture came.
  static inline Event<bool> SucessPreview;

  Tipo tipo = Tipo::Cabine;
  std::string prefsid;  ///< the key of the picture's code, and the start of the other keys
  Color DefaultColor = kWhite;
  Ref<SkinView> skinView;
  bool ModificaColor = true, ModificaMetalico = false;

  std::optional<std::string> skinCODE() const { return SavedCode(); }
  Color GetColor() const;
  /// -1 until one is stored.
  float Metallic() const;
  bool GetSavedMetallic(float& result) const;

  /// A colour shows only while there is no picture.
  void PreviewColor(Color value);
  void SaveColor(Color color);
  void PreviewMetallic(float value) { skinView->PreviewMetallic(value); }
  void SaveMetallic(float value);
  /// False when there is no saved picture at hand.
  bool ShowCurrentSkin();
  void ShowDefaultSkin() { skinView->ShowDefault(GetColor()); }

 protected:
  void OnStart() override;
  std::string Key() const override { return prefsid; }
  TexturePtr& Cached() const override { return SavedSkins[prefsid]; }
  void Wear(const TexturePtr& picture) override { picture ? skinView->ShowSkin(picture) : ShowDefaultSkin(); }
  void AnnouncePreview(bool arrived) override { SucessPreview.Raise(arrived); }
};

}  // namespace korvo
