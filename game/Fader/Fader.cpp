/*
 * Runs a timed chain on one image: enabling schedules the fade, its completion deactivates the
 * object, and that deactivation passes through OnDisable, which cancels pending work and restores
 * opaque black.
 */
#include "Fader/Fader.h"

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"

void Fader::Awake() {
    myImage = GetComponent<engine::Image>();
    if (!myImage) engine::Debug::LogError("Fader on " + gameObject()->name + " has no Image");
}

void Fader::OnEnable() {
    Invoke(&Fader::StartFade, fadeDelay);
}

void Fader::OnDisable() {
    // A fade still waiting or running would carry on over the next stop's black overlay.
    CancelInvoke(&Fader::StartFade);
    engine::Image* image = myImage.get();
    if (!image) return;
    // Killed before the colour is set, so no running tween can write its alpha over the restored
    // black.
    engine::Tweens::Kill(image);
    image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void Fader::StartFade() {
    engine::Image* image = myImage.get();
    if (!image) return;
    engine::Tweens::Fade(image, 0.0f, fadeTime)->OnComplete(this, [this] { DisableMe(); });
}

void Fader::DisableMe() {
    gameObject()->SetActive(false);
}
