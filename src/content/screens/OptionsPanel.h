// The options, as the menu and the pause screen both show them.
#pragma once

#include "content/screens/Widgets.h"

namespace korvo {

class OptionsPanel {
 public:
  /// Fills `panel`, a column of fixed size, with tabs and the options that hold everywhere.
  explicit OptionsPanel(Object& panel);

  /// Lists that the caller may add lines to.
  Ref<Object> graphics, driving, world;

  /// A captioned line; returns the row to put its control in.
  static Object& Line(Object& list, const Words& caption);

  /// Another tab, with a button "NAMETab"; returns its list.
  Object& AddTab(const char* name, const char* caption);

 private:
  Object &panel, &tabs;
};

}  // namespace korvo
