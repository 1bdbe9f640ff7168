/*
 * Feeds a HealthCanvas a maximum, a current value and a fill time, lets frames pass, and reads the
 * colour and fill that arrive on its Image. The fixture wires the view to the bar and gives each
 * health band a colour of its own, so the colour alone tells which band was picked. Colour and
 * fill are checked as two separate animations: they end at different times, and a reset halts one
 * but not the other.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "Assets/Game/Scripts/Capturable/HealthCanvas.h"

#include "tests/game/CombatFixture.h"

namespace {

// Alpha is left out of the comparison; the ratio serves only as the label of a failure.
void ExpectColor(const engine::Color& actual, const engine::Color& expected, float ratio) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << ratio;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << ratio;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << ratio;
}

// A character with its bar on a world-space canvas above its head, as the templates place it.
class HealthCanvasTest : public game_tests::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        engine::GameObject* character = engine::GameObject::Create("Soldier");
        auto* canvas = engine::GameObject::Create("HealthCanvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::CanvasRenderMode::WorldSpace);
        canvas->followTarget = character->transform();
        canvas->followOffset = {0.0f, 2.5f, 0.0f};
        engine::GameObject* barObject = engine::GameObject::Create("Bar");
        barObject->ReplaceTransform(std::make_unique<engine::RectTransform>())
            ->SetParent(canvas->transform(), false);
        bar = barObject->AddComponent<engine::Image>();
        bar->SetFillMethod(engine::FillMethod::Horizontal);
        view = canvas->gameObject()->AddComponent<HealthCanvas>();
        view->healthBar = bar;
        view->FullHPColor = engine::Color::green();
        view->DamagedColor = engine::Color::yellow();
        view->HalfHealthColor = engine::Color::blue();
        view->LowHPColor = engine::Color::red();
        // One frame passes before a test sends values, with the view's references and colours
        // already in place.
        Frames(1);
    }

    engine::Image* bar = nullptr;
    HealthCanvas* view = nullptr;
};

TEST_F(HealthCanvasTest, BandsPickTheColourAndTheFillFollowsTheShare) {
    struct Case {
        float current;
        engine::Color color;
        float fill;
    };
    // Neighbouring rows straddle the band edges: 90 of 100 is still green and 89 yellow, 70 yellow
    // and 69 blue, 40 blue and 39 red, so a limit belongs to the band above it.
    const Case cases[] = {
        {100.0f, engine::Color::green(), 1.0f},  {90.0f, engine::Color::green(), 0.9f},
        {89.0f, engine::Color::yellow(), 0.89f}, {70.0f, engine::Color::yellow(), 0.7f},
        {69.0f, engine::Color::blue(), 0.69f},   {40.0f, engine::Color::blue(), 0.4f},
        {39.0f, engine::Color::red(), 0.39f},    {0.0f, engine::Color::red(), 0.0f},
        {-10.0f, engine::Color::green(), 0.0f}, // overkill reads full, though the bar is empty
    };
    for (const Case& c : cases) {
        // The fill time is zero here, and seven frames are enough for the colour to arrive. One
        // view serves all rows, so a row starts from what the row before left on the bar.
        view->SetHealthBarValues(100.0f, c.current, 0.0f);
        Frames(7);
        const float ratio = c.current / 100.0f;
        ExpectColor(bar->color(), c.color, ratio);
        EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-4f) << ratio;
        EXPECT_FLOAT_EQ(view->maxHealth, 100.0f);
        EXPECT_FLOAT_EQ(view->currentHealth, c.current);
    }
}

TEST_F(HealthCanvasTest, ColourSettlesQuicklyWhileTheFillTakesItsTime) {
    view->SetHealthBarValues(100.0f, 50.0f, 1.0f);
    Frames(12);
    ExpectColor(bar->color(), engine::Color::blue(), 0.5f);
    EXPECT_GT(bar->fillAmount(), 0.5f);
    EXPECT_LT(bar->fillAmount(), 1.0f);
    // With the 12 frames above this makes 62, enough for the one-second fill; the colour had
    // already arrived at frame 12.
    Frames(50);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4f);
}

TEST_F(HealthCanvasTest, ANewValueFinishesTheRunningColourAtOnce) {
    view->SetHealthBarValues(100.0f, 30.0f, 0.0f);
    Frames(1);
    view->SetHealthBarValues(100.0f, 80.0f, 0.0f);
    // Read with no frame after the second call: 30 of 100 lies in the red band, so the call itself
    // must take the first fade to its end before the one to yellow runs.
    ExpectColor(bar->color(), engine::Color::red(), 0.3f);
    Frames(7);
    ExpectColor(bar->color(), engine::Color::yellow(), 0.8f);
}

TEST_F(HealthCanvasTest, ResetStopsTheColourButNotTheFill) {
    view->SetHealthBarValues(100.0f, 30.0f, 0.0f);
    // Reset comes before any frame has run, so the bar keeps the white it had and never turns red.
    view->ResetCanvas();
    Frames(7);
    ExpectColor(bar->color(), engine::Color::white(), 0.3f);
    EXPECT_NEAR(bar->fillAmount(), 0.3f, 1e-4f);
}

} // namespace
