#include "app/Screens.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/frontdoor/LoadingScene.h"
#include "ui/frontdoor/hall/MainGameScene.h"
#include "ui/frontdoor/lobby/TLMNLobbyScene.h"
#include "ui/frontdoor/signin/MainMenuScene.h"
#include "ui/guild/GuildDialogs.h"
#include "ui/social/SocialDialogs.h"
#include "ui/tables/chan/ChanScene.h"
#include "ui/tables/chess/CoTuongScene.h"
#include "ui/tables/chess/CoUpScene.h"
#include "ui/tables/maubinh/BinhScene.h"
#include "ui/tables/phom/PhomScene.h"
#include "ui/tables/taixiu/TaiXiuScene.h"
#include "ui/tables/tienlen/SamLocScene.h"
#include "ui/tables/tienlen/TLMNScene.h"
#include "ui/tables/xito/LiengScene.h"
#include "ui/tables/xito/PokerScene.h"
#include "ui/tables/xito/XiToScene.h"
#include "ui/tables/xocdia/XocDiaScene.h"
#include "ui/wallet/account/DisPlayName.h"
#include "ui/wallet/account/UserInforScence.h"
#include "ui/wallet/topup/FeedbackDialog.h"
#include "ui/wallet/topup/NapGold.h"
#include "ui/wallet/transfer/DoiThuongDialog.h"
#include "ui/wallet/transfer/TransGoldScence.h"

void registerScreens(Z708Application& application)
{
    application.registerScene(SceneId::Loading, Z708BaseScene::createScene<LoadingScene>);
    application.registerScene(SceneId::SignIn, Z708BaseScene::createScene<MainMenuScene>);
    application.registerScene(SceneId::Hall, Z708BaseScene::createScene<MainGameScene>);
    application.registerScene(SceneId::Lobby, Z708BaseScene::createScene<TLMNLobbyScene>);
    application.registerScene(SceneId::TLMN, Z708BaseScene::createScene<TLMNScene>);
    application.registerScene(SceneId::SamLoc, Z708BaseScene::createScene<SamLocScene>);
    application.registerScene(SceneId::Chan, Z708BaseScene::createScene<ChanScene>);
    application.registerScene(SceneId::CoTuong, Z708BaseScene::createScene<CoTuongScene>);
    application.registerScene(SceneId::CoUp, Z708BaseScene::createScene<CoUpScene>);
    application.registerScene(SceneId::Phom, Z708BaseScene::createScene<PhomScene>);
    application.registerScene(SceneId::MauBinh, Z708BaseScene::createScene<BinhScene>);
    application.registerScene(SceneId::Poker, Z708BaseScene::createScene<PokerScene>);
    application.registerScene(SceneId::XiTo, Z708BaseScene::createScene<XiToScene>);
    application.registerScene(SceneId::Lieng, Z708BaseScene::createScene<LiengScene>);
    application.registerScene(SceneId::TaiXiu, Z708BaseScene::createScene<TaiXiuScene>);
    application.registerScene(SceneId::XocDia, Z708BaseScene::createScene<XocDiaScene>);

    DialogRegistry& registry = *DialogRegistry::getInstance();
    registry.add<dialogs::TopUp>([](const auto& request) { return make<NapGold>(request.tag); });
    registry.add<dialogs::Feedback>([](const auto& request) { return make<FeedbackDialog>(request.tag); });
    registry.add<dialogs::OwnProfile>([](const auto& request) { return UserInforScence::create(request.tag); });
    registry.add<dialogs::DisplayName>(
        [](const auto& request) { return DisPlayName::create(request.tag, request.provider); });
    registry.add<dialogs::GoldTransfer>([](const auto& request) {
        auto* dialog = make<TransGoldScence>(request.tag);
        dialog->setType(request.type);
        // With no receiver this only asks for the guild's figures, in guild mode.
        dialog->setNickName(request.nickName);
        return dialog;
    });
    registry.add<dialogs::RewardExchange>([](const auto& request) { return make<DoiThuongDialog>(request.tag); });
    registerSocialDialogs(registry);
    registerGuildDialogs(registry);
}
