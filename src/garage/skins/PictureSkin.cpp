/*
 * Moves a picture between download, preview, cache and store: Preview only wears it, SalvarPreview
 * keeps it, and Cancelar returns to the saved state through ShowSaved.
 */
#include "garage/skins/PictureSkin.h"

#include "platform/storage/Store.h"
#include "shell/profile/ImageHandler.h"

namespace korvo {

std::optional<std::string> PictureSkin::SavedCode() const {
  if (!Store::Has(Key())) return {};
  return Store::GetString(Key());
}

Routine PictureSkin::ShowSaved() {
  co_await EndOfFrame();
  std::string code = Store::GetString(Key());
  Wear(Cached());
  if (Cached() || code.empty() || Downloading()) co_return;
  downloadHandler =
      ImageHandler::DownloadTexture(code, this, std::bind_front(&PictureSkin::ReceiveSaved, this));
}

void PictureSkin::ReceiveSaved(const Web::PictureReply& reply) {
  // A service that cannot be reached today may still have the picture tomorrow.
  if (reply.missing) return Deletar();
  Wear(Cached() = reply.texture);
}

void PictureSkin::Preview(const std::string& code) {
  if (Downloading()) return;
  downloadHandler = ImageHandler::DownloadTexture(code, this, [this, code](const Web::PictureReply& reply) {
    preview = reply.texture;
    // The code is kept with its picture, so SalvarPreview stores the one that was downloaded and
    // not a later entry.
    previewCode = code;
    Wear(preview);
    AnnouncePreview(preview != nullptr);
  });
}

void PictureSkin::SalvarPreview() {
  if (!preview) return;
  Cached() = preview;
  Store::SetString(Key(), previewCode);
}

void PictureSkin::Cancelar() {
  // Cancelled first, because a running download would keep ShowSaved from fetching the saved
  // picture.
  downloadHandler.Cancel();
  DestroyPreview();
  SkinAtiva();
}

void PictureSkin::Deletar() {
  Store::Delete(Key());
  // Both the key and the cache are cleared before Cancelar, so ShowSaved finds nothing and
  // restores the own look.
  Cached() = nullptr;
  Cancelar();
}

void PictureSkin::OnDisable() {
  if (std::exchange(preview, nullptr)) Wear(Cached());
}

}  // namespace korvo
