/*
 * Builds a scene around one RecordingScreen and stages it; show finds the screen again by the tag
 * createScene gave it.
 */
#include "recording/RecordingScreen.h"

#include "engine/scene/Stage.h"

engine::Scene* RecordingScreen::createScene(int /*sceneId*/)
{
    auto* scene = engine::make<engine::Scene>();
    scene->add<RecordingScreen>({.tag = kLayerTag});
    return scene;
}

RefPtr<RecordingScreen> RecordingScreen::show()
{
    engine::stage().show(createScene(0));
    engine::stage().step(0);
    return engine::stage().scene()->child<RecordingScreen>(kLayerTag);
}
