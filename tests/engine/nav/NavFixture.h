#pragma once

#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTypes.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "tests/support/EngineFixture.h"

namespace nav_tests {

// Ground made of boxes whose tops lie at y = 0, obstacles on their own layer.
class NavFixture : public testing_support::EngineFixture {
protected:
    static constexpr int kObstacleLayer = 12;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterNavTypes();
        settings.walkableLayers = engine::LayerMask::Of(0);
        settings.obstacleLayers = engine::LayerMask::Of(kObstacleLayer);
    }
    void TearDown() override {
        Validate();
        engine::NavMesh::Clear();
        EngineFixture::TearDown();
    }

    // Runs frames of 1/60 s, checking the navigation world's bookkeeping after each.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            EngineFixture::Frames(1);
            Validate();
        }
    }
    static void Validate() {
        if (const engine::NavWorld* world = engine::NavWorld::Instance()) {
            world->Validate();
        }
    }

    // A ground slab from (minX, minZ) to (maxX, maxZ).
    static engine::GameObject* Ground(float minX, float minZ, float maxX, float maxZ) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition(engine::Vector3((minX + maxX) * 0.5f, -0.5f, (minZ + maxZ) * 0.5f));
        ground->AddComponent<engine::BoxCollider>()->size = engine::Vector3(maxX - minX, 1.0f, maxZ - minZ);
        return ground;
    }
    static engine::GameObject* Obstacle(const engine::Vector3& center, const engine::Vector3& size) {
        engine::GameObject* block = engine::GameObject::Create("Block");
        block->SetLayer(kObstacleLayer);
        block->transform()->SetPosition(center);
        block->AddComponent<engine::BoxCollider>()->size = size;
        return block;
    }
    static engine::NavMeshAgent* Agent(const engine::Vector3& position) {
        engine::GameObject* walker = engine::GameObject::Create("Walker");
        walker->transform()->SetPosition(position);
        return walker->AddComponent<engine::NavMeshAgent>();
    }
    // Runs frames until the agent has no path or the time runs out; returns the seconds it took.
    static float WalkUntilArrived(const engine::NavMeshAgent* agent, float limit) {
        float elapsed = 0.0f;
        do {
            Frames(1);
            elapsed += 1.0f / 60.0f;
        } while ((agent->hasPath() || agent->pathPending()) && elapsed < limit);
        return elapsed;
    }

    engine::NavMeshBuildSettings settings;
};

} // namespace nav_tests
