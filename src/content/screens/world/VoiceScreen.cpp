// The voice's controls during play: the room voice's lamp, talk button and listen toggle, and the cab's
// radio with the same controls, its lamp and its own sound. Both are up only while online.
#include <cmath>

#include "content/scenes/GameScene.h"
#include "content/screens/Hud.h"
#include "content/screens/HudIcons.h"
#include "online/chat/PlayerList.h"
#include "online/voice/KorvoPX.h"
#include "online/voice/VoiceChat.h"
#include "online/voice/VoiceRoom.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Controls.h"
#include "shell/settings/Options.h"

namespace korvo {

using namespace Widgets;

namespace {

// Under the driving screen, whose drawer unfolds over the radio, and under the dimming of the online dialogs.
constexpr int kVoiceOrder = 9;
constexpr char kTalkKey[] = "T";  // V flashes the headlights
constexpr Color kUnknown = Color::Grey(0.6f);

/// Shows its object's children only while the game is online.
class ShowWhileOnline : public Component {
 protected:
  void OnFrame() override {
    bool online = VoiceRoom::IsOnline();
    if (online == shown) return;
    shown = online;
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(online);
  }

 private:
  bool shown = true;
};

/// Holding the talk key is holding the talk button.
class TalkKey : public Component {
 public:
  std::vector<Ref<Object>> buttons;

 protected:
  void OnFrame() override {
    if (Input::KeyDown(kTalkKey))
      for (const auto& button : buttons)
        if (button && button->Active()) ui::SendDown(*button);
    if (Input::KeyUp(kTalkKey))
      for (const auto& button : buttons)
        if (button && button->Active()) ui::SendUp(*button);
  }
};

/// A short two-tone chirp, as a radio makes when the talker lets go.
ClipPtr EndBeep() {
  return AudioClip::Lazy("radio end beep", 0.18f, [](std::vector<float>& samples) {
    for (size_t i = 0; i < samples.size(); ++i) {
      float t = static_cast<float>(i) / AudioClip::kRate;
      float hertz = t < 0.09f ? 1750 : 1320;
      float envelope = std::min({1.f, t / 0.005f, (0.18f - t) / 0.02f});
      samples[i] = 0.35f * envelope * std::sin(2 * kPi * hertz * t);
    }
  });
}

struct Controls {
  ui::Image& lamp;
  TouchButton& talk;
  ui::Toggle& listen;
  ui::Image& listenIcon;
};

Controls AddControls(Object& row, const std::string& lampName) {
  ui::Rect& lampRect = ui::AddRect(row, lampName);
  Size(lampRect.Owner(), HudLayout::kButton, HudLayout::kButton);
  ui::Image& lamp = HudPicture(lampRect, HudIcons::Badge("checkbox-blank-circle"), kUnknown);
  TouchButton& talk = HudButton(row, "pxFalar", "microphone");
  talk.Owner().SetActive(false);  // shown once the channel is joined
  Object& listenObject = ui::AddRect(row, "pxOuvir").Owner();
  Size(listenObject, HudLayout::kButton, HudLayout::kButton);
  auto& listenIcon = listenObject.Add<ui::Image>();
  listenIcon.sprite = HudIcons::Badge("volume-high");
  auto& listen = listenObject.Add<ui::Toggle>();
  listen.SetSilently(true);
  listenObject.SetActive(false);
  return {lamp, talk, listen, listenIcon};
}

}  // namespace

void BuildVoiceScreen(GameScene& scene) {
  Object& canvas = HudCanvas(*scene.hud.screens, "Voice", kVoiceOrder);
  canvas.Add<ShowWhileOnline>();
  auto& talkKey = canvas.Add<TalkKey>();

  // The room voice's controls sit in the online bar, beside the chat's.
  Object& bar = *scene.voiceControls;
  Controls room = AddControls(bar, "status");
  auto& voice = bar.Add<VoiceChat>();
  voice.status = room.lamp;
  voice.pxFalar = room.talk;
  voice.pxOuvir = room.listen;
  voice.SoundSwitchImage = room.listenIcon;
  voice.SoundON = HudIcons::Badge("volume-high");
  voice.SoundOFF = HudIcons::Badge("volume-off");
  talkKey.buttons.emplace_back(room.talk.Owner());
  // The player panel's mute button works the room voice.
  UserPanel::IsPlayerMuted = &VoiceChat::IsPlayerMuted;
  UserPanel::MutePlayer = &VoiceChat::MutePlayer;

  Object& panel = HudLayout::kRadioPanel.In(canvas, "KorvoPX");
  HudGlass(panel, 24);
  auto& stack = panel.Add<ui::Stack>(ui::Stack::Direction::Row, HudLayout::kGap);
  stack.padding = {10, 10, 10, 10};
  stack.align = ui::Align::Left;
  ui::Rect& radioIcon = ui::AddRect(panel, "radioIcon");
  Size(radioIcon.Owner(), HudLayout::kButton, HudLayout::kButton);
  HudPicture(radioIcon, HudIcons::Icon("radio-handheld"));
  Controls radioControls = AddControls(panel, "isConnected");
  auto& radio = panel.Add<KorvoPX>();
  radio._pxBeep = Options::Get().pxBeep;
  MixerGroup& mixer = Assets::Create<MixerGroup>("Audio/Radio");
  mixer.effect = MixerEffect::Radio;
  mixer.exposedDecibels = "Volume";
  radio.mixer = mixer;
  radio.isConnected = radioControls.lamp;
  radio.pxFalar = radioControls.talk;
  radio.pxOuvir = radioControls.listen;
  radio.SoundSwitchImage = radioControls.listenIcon;
  radio.SoundON = voice.SoundON;
  radio.SoundOFF = voice.SoundOFF;
  radio.beepAudioSource = panel.Add<AudioSource>();
  radio.endBeep = EndBeep();
  radioControls.talk.onUp.Bind(radio, [](const ui::PointerEvent&) { KorvoPX::PlayEndBeep(); });
  talkKey.buttons.emplace_back(radioControls.talk.Owner());
}

}  // namespace korvo
