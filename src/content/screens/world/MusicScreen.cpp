#include "content/modelling/Painter.h"
#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "content/screens/HudLayout.h"
#include "music/MusicPlayer.h"
#include "music/MusicPlayerUI.h"
#include "platform/ui/Font.h"
#include "platform/ui/Shapes.h"

namespace korvo {
namespace {

/// The screen stretches some icons over their whole button, so they bring their own margin.
SpritePtr WithMargin(const char* icon) {
  return ui::ScalableSprite(std::string("margin ") + icon, 76, [icon](int side) {
    return Painter(side, side, kWhite.WithAlpha(0))
        .Icon(icon, Vec2(side / 2.f), side * 3 / 5, kWhite)
        .Finish();
  });
}

SpritePtr Glow() {
  auto shade = [](Vec2 uv) {
    return Lerp(Color::Hex(0x4A3A22), Style::kBackdrop, Distance(uv, {0.5f, 0.7f}) * 2.2f);
  };
  return MakeSprite(Texture::Lazy(300, 200, [shade] { return Painter(300, 200).Shade(shade).Finish(); },
                                  {.repeat = false}));
}

}  // namespace

void BuildMusicScreen(GameScene& scene) {
  Object& music = Object::Create("Music");
  music.Add<MusicPlayer>();
  auto& screen = music.Add<MusicPlayerUI>();
  screen.btnHud = HudButton(*scene.hud.topButtons, "btnHud", "music-note");
  // Under the job's line and the buttons along the top, whose taps it would otherwise hide.
  screen.toastTopoFechado = -HudLayout::kFreightStatus.position.y + HudLayout::kFreightStatus.size.y + 13;
  screen.spriteBG = Glow();
  screen.spriteArredondado = ui::RoundedRect(14);
  screen.spriteCirculo = ui::Circle();
  screen.iconeMusica = Font::Icon("music-note");
  screen.iconeFechar = Font::Icon("close");
  screen.iconeVoltar = WithMargin("arrow-right");
  screen.iconeRepetir = WithMargin("repeat");
  screen.iconeRepetirUma = WithMargin("repeat-once");
}

}  // namespace korvo
