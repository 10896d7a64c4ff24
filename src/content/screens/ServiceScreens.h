// The screens of the local services: driving tips in place of ads, the review card and the file browser.
#pragma once

namespace korvo {

void InstallServiceScreens();

}  // namespace korvo
