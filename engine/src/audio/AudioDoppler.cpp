/*
 * Computes the pitch factor heard when source and listener move along the line between them: above
 * 1 as they close in, below 1 as they part.
 */
#include "engine/audio/AudioDoppler.h"

#include "engine/core/Mathf.h"

namespace engine {

float DopplerShift(Vector3 sourcePosition, Vector3 sourceVelocity, Vector3 listenerPosition,
                   Vector3 listenerVelocity, float level) {
    if (!(level > 0.0f)) return 1.0f;
    const Vector3 toListener = listenerPosition - sourcePosition;
    const float distance = toListener.magnitude();
    if (distance < 1e-4f) return 1.0f;
    const Vector3 direction = toListener / distance;
    // Keeps level times speed within half the speed of sound, so the divisor stays positive and
    // the result lies between 1/3 and 3.
    const float limit = kSpeedOfSound * 0.5f / level;
    const float listenerSpeed =
        Mathf::Clamp(Vector3::Dot(listenerVelocity, direction), -limit, limit);
    const float sourceSpeed = Mathf::Clamp(Vector3::Dot(sourceVelocity, direction), -limit, limit);
    return (kSpeedOfSound - level * listenerSpeed) / (kSpeedOfSound - level * sourceSpeed);
}

}  // namespace engine
