/*
 * Steps through the avatars, applying each step at once. Aplicar writes the choice to the Store
 * and to GData, then raises the static Sucess, which AvatarResult instances pass on through their
 * own events.
 */
#include "shell/profile/Avatars.h"

#include "platform/storage/Store.h"
#include "shell/profile/GData.h"
#include "shell/profile/ImageHandler.h"

namespace korvo {
namespace {

int FirstChoice() { return GData::Dev->downloadedAvatar ? GData::kDownloaded : 0; }
int LastChoice() { return static_cast<int>(GData::Fotos().size()) - 1; }

}  // namespace

void AvatarChange::OnCreate() {
  // A successful search changes the choice too, and the arrows go on from there.
  AvatarResult::Sucess.Add(this, [this] { SelectedAvatar = GData::SelectedAvatar; });
}

void AvatarChange::OnEnable() {
  SelectedAvatar = Store::GetInt(GData::kAvatarKey);
  AvatarCode = Store::GetString(GData::kCodeKey);
}

void AvatarChange::Search() {
  // Raised first, so that even an immediate result comes after it.
  onWait.Raise();
  ImageHandler::LoadMyAvatar(AvatarCode);
}

void AvatarChange::Next() {
  // With 4 photos, 3 goes to -1 if there is a downloaded avatar, else to 0; Back runs the same
  // ring the other way.
  SelectedAvatar = SelectedAvatar >= LastChoice() ? FirstChoice() : SelectedAvatar + 1;
  Aplicar();
}

void AvatarChange::Back() {
  SelectedAvatar = SelectedAvatar <= FirstChoice() ? LastChoice() : SelectedAvatar - 1;
  Aplicar();
}

void AvatarChange::Aplicar() {
  // GData must be set before Sucess is raised, since a listener reads the choice back from it.
  Store::SetInt(GData::kAvatarKey, GData::SelectedAvatar = SelectedAvatar);
  AvatarResult::Sucess.Raise();
}

void AvatarChange::Sair() {
  SelectedAvatar = GData::SelectedAvatar;
  Aplicar();
}

void AvatarResult::OnStart() {
  Fail.Add(this, &AvatarResult::InvokeFail);
  Sucess.Add(this, &AvatarResult::InvokeSucess);
}

void ShowAvatar::Refresh() { outAvatar.Raise(GData::MyAvatar()); }

}  // namespace korvo
