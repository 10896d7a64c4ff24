// The machine that the game runs on.
#pragma once

#include <string>
#include <vector>

namespace korvo::Device {

/// Made up once for the profile; it says nothing about the machine.
std::string Id();
/// The identity that the platform gives the device: "n/a" here, since a desktop has none to hand out and
/// the machine's own must not be sent anywhere.
std::string HardwareId();
/// Two lower-case letters, from the user's locale.
std::string Language();
/// Opens an HTTP or HTTPS address in the browser; anything else is refused.
bool OpenLink(const std::string& url);
/// Whether there is a desktop to start programs on: the engine tells it, with a window there is.
void UseDesktop(bool present);
/// Starts a program with these arguments, without a shell. Nothing is started without a desktop.
bool Launch(const std::vector<std::string>& command);

}  // namespace korvo::Device
