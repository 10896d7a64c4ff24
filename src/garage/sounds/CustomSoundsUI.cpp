/*
 * Lists the sound slots that the vehicle offers, one row each, and connects the row's buttons to
 * the CustomSounds found in the scene. OnEnable clears the old rows, adds new ones, subscribes to
 * errors and prepares the vehicle for trying sounds; OnDisable ends held tests and unsubscribes.
 * Pressing a test button runs StartTest and letting go runs StopTest, with heldTests carrying the
 * source's loop setting from one to the other.
 */
#include "garage/sounds/CustomSoundsUI.h"

#include "platform/dynamics/VehicleSounds.h"
#include "platform/storage/Store.h"
#include "platform/ui/Controls.h"
#include "vehicle/cab/VehicleExtras.h"

namespace korvo {

using enum CustomSounds::Slot;

void CustomSoundsUI::OnEnable() {
  for (Object* row : container->Children()) row->Destroy();
  target = Object::FindFirst<CustomSounds>();
  if (!target || !target->vc) return;
  for (int slot = 0; slot < CustomSounds::kSlotCount; ++slot)
    if (HasSlot(slot)) AddRow(slot);
  target->OnAudioError.Add(this, &CustomSoundsUI::ShowAviso);
  EnterTestMode();
}

void CustomSoundsUI::OnDisable() {
  // Ends a test whose button is still held when the panel closes; StopTest ignores slots that
  // aren't held.
  for (int slot = 0; slot < CustomSounds::kSlotCount; ++slot) StopTest(slot);
  heldTests.clear();
  if (target) target->OnAudioError.Remove(this);
}

// Reads target and its vc unchecked, so OnEnable tests both before the first call.
bool CustomSoundsUI::HasSlot(int index) const {
  if (index == kEngineBrake) return target->extras && target->extras->useEngineBrake;
  if (index == kReverse) return target->vc->sounds && target->vc->sounds->reverseBeepEnabled;
  return true;
}

void CustomSoundsUI::AddRow(int index) {
  Object& row = Instantiate(buttonPrefab, *container);
  auto button = [&](const char* name) -> ui::Button& { return *row.Find(name)->Get<ui::Button>(); };
  row.name = labels[index];
  row.Find("Name")->Get<ui::Label>()->text = labels[index];
  CustomSounds* sounds = target;
  button("Carregar").onClick.Add(sounds, [sounds, index] { sounds->LoadSound(index); });
  button("Remove").onClick.Add(sounds, [sounds, index] {
    // Without its key, Initialise no longer loads the file; RestoreOriginal then changes the clip
    // in use now.
    Store::Delete(sounds->GetFullPrefsKey(CustomSounds::keys[index]));
    sounds->RestoreOriginal(index);
  });
  button("Teste").onDown.Add(this, [this, index](const ui::PointerEvent&) { StartTest(index); });
  button("Teste").onUp.Add(this, [this, index](const ui::PointerEvent&) { StopTest(index); });
}

void CustomSoundsUI::EnterTestMode() {
  Vehicle& vehicle = *target->vc;
  vehicle.input.fromPlayer = false;
  vehicle.engine.ignition = true;
  std::vector<AudioSource*> sources{target->UsualSource(kTurbo), target->UsualSource(kEngineBrake)};
  if (VehicleSounds* sounds = vehicle.sounds) {
    sources.insert(sources.end(), sounds->engineSources.begin(), sounds->engineSources.end());
    sources.insert(sources.end(), sounds->otherSources.begin(), sounds->otherSources.end());
  }
  for (AudioSource* source : sources)
    if (source) source->minDistance = 5;
}

AudioSource* CustomSoundsUI::LoopOf(int index) const {
  // With a null source, a horn test sets only input.horn.
  if (index == kHorn) return nullptr;  // the vehicle plays it
  return index == kEngineBrake && target->freioMotor ? target->freioMotor.Get() : target->UsualSource(index);
}

void CustomSoundsUI::StartTest(int index) {
  if (!target || !target->vc || index < 0 || index >= kSlotCount) return;
  AudioSource* source = LoopOf(index);
  if (index <= kStop) {
    // Start and stop sounds play once and leave no entry in heldTests, so letting go of the button
    // does nothing.
    if (source && target->ClipIn(index)) source->PlayOneShot(target->ClipIn(index));
    return;
  }
  // try_emplace keeps the first value: a second press before the release would otherwise record
  // the loop that the first one switched on.
  heldTests.try_emplace(index, source && source->loop);
  if (index == kEngine) target->vc->input.throttle = 1;
  if (index == kHorn) target->vc->input.horn = true;
  if (!source) return;
  source->loop = true;
  source->Play();
}

void CustomSoundsUI::StopTest(int index) {
  // Takes the entry out, so a second call for the same slot returns at the next line. For a source
  // that didn't loop before, mapped() is false and looping ends with the test.
  auto held = heldTests.extract(index);
  if (!held || !target || !target->vc) return;
  if (index == kEngine) target->vc->input.throttle = 0;
  if (index == kHorn) target->vc->input.horn = false;
  if (AudioSource* source = LoopOf(index)) {
    source->Stop();
    source->loop = held.mapped();
  }
}

void CustomSoundsUI::ShowAviso(const std::string& msg) {
  if (painelAviso) painelAviso->SetActive(true);
  if (textoAviso) textoAviso->text = msg;
}

void CustomSoundsUI::HideAviso() {
  if (painelAviso) painelAviso->SetActive(false);
}

}  // namespace korvo
