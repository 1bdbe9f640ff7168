/*
 * Builds the scene for tests about carrying medals and earning money, on top of the squad level.
 * SetUp registers the types and installs a haptics backend the tests can inspect, and TearDown
 * removes it again. MakeEconomy must be called by the test before pool, money or the helpers
 * TakeMedal and Stored are used, since those pointers are null until then.
 */
#include "tests/game/EconomyFixture.h"

#include <algorithm>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include "Assets/Game/Scripts/EconomyRegistration.h"

namespace game_tests {

namespace {

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The object's ordinary transform is swapped for a RectTransform, and the cast relies on
    // getting that new one back. Code must keep using the returned pointer, not a transform
    // fetched earlier.
    auto* rect = static_cast<engine::RectTransform*>(
        object->ReplaceTransform(std::make_unique<engine::RectTransform>()));
    if (parent != nullptr) {
        rect->SetParent(parent, false);
    }
    return rect;
}

engine::GameObject* MakeMedalTemplate(MedalType type) {
    engine::GameObject* medal = engine::GameObject::Create(std::string(ToString(type)));
    // Templates are switched off so that they do not act as medals lying in the level.
    medal->SetActive(false);
    medal->AddComponent<Assets::Game::Scripts::Capturable::StarMedalMoney>()->MedalType = type;
    return medal;
}

} // namespace

void EconomyFixture::SetUp() {
    SquadFixture::SetUp();
    RegisterEconomyTypes();
    auto backend = std::make_unique<engine::LogHaptics>();
    // The raw pointer is taken before the move, because ownership then passes to Haptics. It must
    // not be used after TearDown.
    haptics = backend.get();
    engine::Haptics::Set(std::move(backend));
}

void EconomyFixture::TearDown() {
    engine::Haptics::Set(nullptr);
    SquadFixture::TearDown();
}

void EconomyFixture::MakeEconomy(float carryCapacity) {
    MakeLevel();
    commander->gameObject()->SetTag("Player");
    engine::GameObject* pack = engine::GameObject::Create("Pack");
    pack->transform()->SetParent(commander->transform(), false);
    pack->transform()->SetLocalPosition({0.0f, 1.5f, -0.5f});
    commander->PackTransform = pack->transform();

    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.0f, 20.0f, -20.0f});
    camera->transform()->LookAt(engine::Vector3::zero());

    engine::RectTransform* hud = MakeRect("HUD", nullptr);
    hud->gameObject()->AddComponent<engine::Canvas>();
    icon = MakeRect("MoneyIcon", hud);
    icon->SetAnchoredPosition({300.0f, 800.0f});

    engine::GameObject* image = MakeRect("MoneyImage", nullptr)->gameObject();
    image->SetActive(false);
    engine::GameObject* note = engine::GameObject::Create("Money");
    note->AddComponent<engine::BoxCollider>();
    note->SetActive(false);
    // The medal keys must equal the text ToString gives for the type, since TakeMedal looks a
    // medal up by that text.
    pool = MakePool({{MoneyManager::kMoneyImagePool, image},
                     {MoneyManager::kMoneyPool, note},
                     {"Bronze", MakeMedalTemplate(MedalType::Bronze)},
                     {"Silver", MakeMedalTemplate(MedalType::Silver)},
                     {"Gold", MakeMedalTemplate(MedalType::Gold)}},
                    8, 8);

    carry = engine::GameObject::Create("Carry")
                ->AddComponent<Assets::Game::Scripts::Upgrade::PlayerCarryCapacityUpgrade>();
    // With the default of 10 the rows are 10, 15, 100 and 15, 0, 0, so the second row begins at
    // the value the first one leads to.
    carry->Levels = {{carryCapacity, carryCapacity + 5.0f, 100.0f}, {carryCapacity + 5.0f, 0.0f, 0.0f}};

    area = engine::GameObject::Create("Area");
    area->transform()->SetPosition({6.0f, 0.0f, 4.0f});

    money = engine::GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
    money->BronzeMedalEqualsXCapacity = 1;
    money->SilverMedalEqualsXCapacity = 2;
    money->GoldMedalEqualsXCapacity = 3;
    money->BronzeMedalEqualsXMoney = 5;
    money->SilverMedalEqualsXMoney = 10;
    money->GoldMedalEqualsXMoney = 25;
    money->poolManager = pool;
    money->transitionSpeed = 0.5f;
    money->moneyImageRect = icon;
    // Listening starts before the frame below, so an amount announced during Start is recorded
    // too.
    money->MoneyAmountChanged.AddListener([this](float amount) { announced.push_back(amount); });
    Frames(1);
}

EconomyFixture::Medal* EconomyFixture::TakeMedal(MedalType type) const {
    return pool->GetObjectFromPool(std::string(ToString(type)))->GetComponent<Medal>();
}

std::size_t EconomyFixture::Stored(const std::string& key) const {
    // The key has to be one of those given to MakePool, because the found entry is used directly.
    const auto entry = std::ranges::find(pool->poolLists, key,
                                         &Assets::Game::Scripts::Managers::ObjectPooling::PoolObjects::key);
    return entry->poolList.size();
}

} // namespace game_tests
