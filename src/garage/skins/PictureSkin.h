// Something of the player's that can wear a picture from the image service. The picture's code is stored, and
// the picture is kept for as long as the game runs.
#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/web/Web.h"

namespace korvo {

class PictureSkin : public Component {
 public:
  TexturePtr preview;
  std::string previewCode;  ///< the code that `preview` came from

  /// Shows the saved state, once this frame has been drawn.
  void SkinAtiva() { Start(ShowSaved()); }
  /// Dropped while another download is on its way.
  void Preview(const std::string& code);
  void SalvarPreview();
  void Cancelar();
  void Deletar();
  void DestroyPreview() { preview = nullptr; }
  bool Downloading() const { return downloadHandler.Running(); }

 protected:
  virtual std::string Key() const = 0;
  /// Its entry in the cache of saved pictures.
  virtual TexturePtr& Cached() const = 0;
  /// Null for its own look.
  virtual void Wear(const TexturePtr& picture) = 0;
  virtual void AnnouncePreview(bool arrived) = 0;

  std::optional<std::string> SavedCode() const;
  void OnStart() override { SkinAtiva(); }
  void OnDisable() override;

 private:
  Routine ShowSaved();
  void ReceiveSaved(const Web::PictureReply& reply);

  Web::Request downloadHandler;
};

}  // namespace korvo
