#pragma once
// A walled yard for the navigation tests: a 40 m square ground whose top is at y = 0, and a wall
// 30 m long across the middle (z = 0, x from -15 to 15), so the way from south to north goes
// around one of its ends.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace nav_test {

using engine::BoxCollider;
using engine::GameObject;
using engine::Vector3;

inline BoxCollider* Box(const char* name, Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

inline void WalledYard() {
    Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    Box("Wall", Vector3(0, 1.5f, 0), Vector3(30, 3, 1));
}

/// True when the segment a-b crosses the wall's line within its length.
inline bool CrossesWall(Vector3 a, Vector3 b) {
    if ((a.z < 0) == (b.z < 0)) return false;
    const float t = a.z / (a.z - b.z);
    const float x = a.x + (b.x - a.x) * t;
    return x > -15.0f && x < 15.0f;
}

}  // namespace nav_test
