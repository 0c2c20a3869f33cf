/*
 * Stateless helpers for the traffic code: a lane permission test, a headlight refresh routed
 * through the scene manager to its spawner, and a factory for audio sources. The first two accept
 * missing objects silently. The factory logs an error and returns null without an owner object, so
 * its result needs a check before use.
 */
#include "Flowtide/Scripts/FLW.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

using namespace engine;

bool FLW::EqualVehicleType(FLW_VehicleTypes::VehicleType vehicleType, const FLW_Lane* lane) {
    return lane && lane->Supports(vehicleType);
}

void FLW::CheckHeadlights() {
    FLW_SceneManager* manager = FLW_SceneManager::Instance();
    if (!manager) return;
    if (FLW_TrafficSpawner* spawner = manager->spawner.get()) spawner->CheckIsNight();
}

AudioSource* FLW::NewAudioSource(GameObject* go, const Vector3& localPosition,
                                 const std::string& audioName, float minDistance, float maxDistance,
                                 float volume, std::shared_ptr<AudioClip> audioClip, bool loop,
                                 bool playNow) {
    if (!go) {
        Debug::LogError("FLW.NewAudioSource: no object for \"" + audioName + "\"");
        return nullptr;
    }
    // An existing container is reused, so repeated calls add siblings under it.
    Transform* container = go->transform()->Find("All Audio Sources");
    if (!container) {
        container = GameObject::Create("All Audio Sources", go->transform())->transform();
        container->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    }
    GameObject* holder = GameObject::Create(audioName, container);
    // This gives the holder the object's world rotation; the position set here is replaced by the
    // local one on the next line.
    holder->transform()->SetPositionAndRotation(go->transform()->position(),
                                                go->transform()->rotation());
    holder->transform()->SetLocalPosition(localPosition);
    auto* source = holder->AddComponent<AudioSource>();
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->SetVolume(volume);
    source->SetClip(std::move(audioClip));
    source->loop = loop;
    source->SetDopplerLevel(0.0f);
    source->ignoreListenerPause = false;
    source->ignoreListenerVolume = false;
    // Both distances at zero select a non-positional source: 0 and 0 give blend 0, while 5 and 50
    // give 1.
    source->SetSpatialBlend(minDistance == 0.0f && maxDistance == 0.0f ? 0.0f : 1.0f);
    source->playOnAwake = true;
    if (playNow) source->Play();
    return source;
}
