/*
 * Answers the microphone question with a constant yes, because the Android check returns false,
 * and asking does nothing.
 */
#include "online/voice/PermissionHelper.h"

#include "platform/core/Log.h"

namespace korvo {

// The flag is set whether or not permission had to be asked for, so later calls return at once.
void PermissionHelper::InitialPermission() {
  if (initialPermission) return;
  if (!IsMicPermissionGranted()) AskForPermissions();
  initialPermission = true;
}

bool PermissionHelper::IsMicPermissionGranted() {
  // Granted here whether or not there is a microphone: without it the player can still listen.
  std::optional<std::string> bluetooth = GetBluetoothConnectPermissionCode();
  // The first term alone decides while the Android check is false; otherwise only a non-empty
  // permission code would refuse.
  return !IsAndroid12AndUp() || !bluetooth || bluetooth->empty();
}

void PermissionHelper::AskForPermissions() {}

bool PermissionHelper::IsAndroid12AndUp() { return false; }

std::optional<std::string> PermissionHelper::GetBluetoothConnectPermissionCode() { return std::nullopt; }

void PermissionHelper::PermissionGranted(const std::string& permission) {
  Log::Info("Permissão concedida: {}", permission);
  AskForPermissions();
}

void PermissionHelper::PermissionDenied(const std::string& permission) {
  Log::Warning("Permissão negada: {}", permission);
}

}  // namespace korvo
