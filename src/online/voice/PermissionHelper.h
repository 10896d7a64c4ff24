// The microphone permission that both voice features ask for before joining. A desktop grants it: there
// is no Android here, no Bluetooth-connect permission, and a machine without a microphone still lets the
// player listen.
#pragma once

#include <optional>
#include <string>

namespace korvo {

class PermissionHelper {
 public:
  static inline bool initialPermission = false;

  /// Once per process, after the first scene has loaded.
  static void InitialPermission();
  static bool IsMicPermissionGranted();
  static void AskForPermissions();
  static bool IsAndroid12AndUp();
  static std::optional<std::string> GetBluetoothConnectPermissionCode();
  static void PermissionGranted(const std::string& permission);
  static void PermissionDenied(const std::string& permission);
};

}  // namespace korvo
