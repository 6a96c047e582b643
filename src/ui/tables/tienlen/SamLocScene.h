#pragma once

#include "games/protocol/SLProtocol.h"
#include "ui/tables/tienlen/SheddingTableScene.h"

class SamWindow;

/// The table of Sam Loc. It offers the play button only for a play that beats the table, and adds the declaration of
/// Sam and the warning of a last card.
class SamLocScene final : public SheddingTableScene, public ISLMessageListener {
public:
    explicit SamLocScene(int sceneId);

    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;

    void onChiaBai(const RefPtr<ChiaBaiModel>& deal) override;
    void onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& players) override;
    void onSam(int playerNo) override;
    void onDownCards(const RefPtr<SLDownCardModel>& play) override;
    void onNextPlayer(const RefPtr<NextPlayerModel>& turn) override;
    void onEndMatch(const RefPtr<SLEndMatchModel>& result) override;
    void onReconnect(const RefPtr<SLReconnectModel>& snapshot) override;
    /// An instant win is shown with the result.
    void onAutoWin(const RefPtr<AutoWinModel>& /*win*/) override {}
    /// Nobody takes the turn in Sam Loc.
    void onLayLuot(int /*playerNo*/) override {}

private:
    void layOutTable() override;
    void addControls() override;
    void onUserCame(const Z708User& user) override;
    bool offersPlay() const override;
    bool offersSkip() const override { return !mustLead() && !tableCards().empty(); }
    void onBtnFightCardClicked() override { sendPlay(ownPlayerNo()); }
    void forgetMatch() override { result_ = nullptr; }
    void redrawEffects() override;

    void showSamMark();
    void showResults(bool announced);
    void showEffect(const SLItemEndMatchModel& row, const Z708Player& seat, bool announced);
    void flyWinnings();

    SamWindow* samWindow_ = nullptr;
    /// Kept until the next deal, to draw it again when the seats change.
    RefPtr<SLEndMatchModel> result_;
};
