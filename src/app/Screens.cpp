#include "app/Screens.h"

#include "ui/frontdoor/LoadingScene.h"
#include "ui/frontdoor/hall/MainGameScene.h"
#include "ui/frontdoor/lobby/TLMNLobbyScene.h"
#include "ui/frontdoor/signin/MainMenuScene.h"

void registerScreens(Z708Application& application)
{
    application.registerScene(SceneId::Loading, Z708BaseScene::createScene<LoadingScene>);
    application.registerScene(SceneId::SignIn, Z708BaseScene::createScene<MainMenuScene>);
    application.registerScene(SceneId::Hall, Z708BaseScene::createScene<MainGameScene>);
    application.registerScene(SceneId::Lobby, Z708BaseScene::createScene<TLMNLobbyScene>);
}
