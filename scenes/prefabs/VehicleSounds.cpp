#include "VehicleSounds.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

using namespace engine;

namespace scenes {

namespace {
constexpr int kRate = 22050;  ///< Hz; the tones are low and short

/// A clip of whole seconds (or a short one-shot) whose tone loops without a click: every tone
/// frequency below is a whole number of cycles per clip.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, AudioWave wave, float pitch,
                                float volume, float endPitch = 0.0f, float fadeIn = 0.0f,
                                float fadeOut = 0.0f) {
    auto clip = AudioClip::Create(name, seconds, 1, kRate);
    if (!clip) return nullptr;
    AudioTone tone;
    tone.wave = wave;
    tone.pitch = pitch;
    tone.endPitch = endPitch;
    tone.volume = volume;
    tone.fadeIn = fadeIn;
    tone.fadeOut = fadeOut;
    clip->SetTone(tone);
    return clip;
}

void Fill(MOTA_Settings::Clip& slot, std::shared_ptr<AudioClip> clip) {
    if (!slot) slot = std::move(clip);
}

void Fill(std::vector<MOTA_Settings::Clip>& slot, std::vector<std::shared_ptr<AudioClip>> clips) {
    if (slot.empty()) slot = std::move(clips);
}
}  // namespace

void SynthesiseVehicleSounds(MOTA_Settings& s) {
    // A diesel's firing note: six cylinders at idle (650 rpm) fire about 33 times a second.
    // The mix raises each layer's pitch from 0.85 to 1.65 with the rpm, so the layers sit low.
    Fill(s.engineIdleClipOn, Tone("Engine_Idle_On", 1.0f, AudioWave::Sawtooth, 36.0f, 0.6f));
    Fill(s.engineIdleClipOff, Tone("Engine_Idle_Off", 1.0f, AudioWave::Square, 36.0f, 0.35f));
    Fill(s.engineLowClipOn, Tone("Engine_Low_On", 1.0f, AudioWave::Sawtooth, 48.0f, 0.6f));
    Fill(s.engineLowClipOff, Tone("Engine_Low_Off", 1.0f, AudioWave::Square, 48.0f, 0.35f));
    Fill(s.engineMedClipOn, Tone("Engine_Med_On", 1.0f, AudioWave::Sawtooth, 72.0f, 0.55f));
    Fill(s.engineMedClipOff, Tone("Engine_Med_Off", 1.0f, AudioWave::Square, 72.0f, 0.3f));
    Fill(s.engineHighClipOn, Tone("Engine_High_On", 1.0f, AudioWave::Sawtooth, 104.0f, 0.5f));
    Fill(s.engineHighClipOff, Tone("Engine_High_Off", 1.0f, AudioWave::Square, 104.0f, 0.25f));
    Fill(s.engineStartClip,
         Tone("Engine_Start", 1.2f, AudioWave::Sawtooth, 14.0f, 0.6f, 36.0f, 0.05f, 0.2f));
    Fill(s.turboClip, Tone("Turbo", 1.0f, AudioWave::Sine, 2400.0f, 0.15f));
    Fill(s.blowoutClip, {Tone("Blowoff", 0.5f, AudioWave::Noise, 0.0f, 0.5f, 0.0f, 0.0f, 0.4f)});
    Fill(s.gearClips, {Tone("Gear_1", 0.08f, AudioWave::Square, 180.0f, 0.4f, 90.0f, 0.0f, 0.05f),
                       Tone("Gear_2", 0.1f, AudioWave::Square, 150.0f, 0.4f, 80.0f, 0.0f, 0.06f)});
    Fill(s.reversingClip, Tone("Reverse", 1.0f, AudioWave::Triangle, 620.0f, 0.3f));
    Fill(s.brakeClip, Tone("Brake", 1.0f, AudioWave::Sine, 3100.0f, 0.25f));
    Fill(s.NOSClip, Tone("Nitrous", 1.0f, AudioWave::Noise, 0.0f, 0.35f));
    Fill(s.exhaustFlameClips,
         {Tone("Exhaust_Pop", 0.25f, AudioWave::Square, 60.0f, 0.6f, 30.0f, 0.0f, 0.2f)});
    Fill(s.windClip, Tone("Wind", 1.0f, AudioWave::Noise, 0.0f, 0.5f));
    Fill(s.crashClips, {Tone("Crash_1", 0.7f, AudioWave::Noise, 0.0f, 0.9f, 0.0f, 0.0f, 0.6f),
                        Tone("Crash_2", 0.5f, AudioWave::Square, 55.0f, 0.8f, 25.0f, 0.0f, 0.45f)});
    Fill(s.wheelDeflateClip,
         Tone("Wheel_Deflate", 1.5f, AudioWave::Noise, 0.0f, 0.5f, 0.0f, 0.0f, 1.2f));
    Fill(s.wheelInflateClip,
         Tone("Wheel_Inflate", 1.0f, AudioWave::Noise, 0.0f, 0.4f, 0.0f, 0.8f, 0.1f));
    Fill(s.wheelFlatClip, Tone("Wheel_Flat", 1.0f, AudioWave::Square, 18.0f, 0.5f));
}

}  // namespace scenes
