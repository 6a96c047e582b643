#include "app/Screens.h"

#include "core/Z708Application.h"

// One line per screen: application.registerScene(SceneId::Loading, LoadingScene::createScene);
void registerScreens([[maybe_unused]] Z708Application& application)
{
}
