#pragma once

#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/wallet/account/AccountForms.h"
#include "ui/wallet/account/BirthdayUser.h"
#include "webservice/models/GameListModels.h"

class MenuSelectImage;
class TabStrip;
class Z708BaseAvatar;

namespace Z708::Core {
class AchievementInfo;
class Avatar;
class Link;
class ProfileModel;
class UpdatePass;
} // namespace Z708::Core

/// The player's own profile: who they are, their personal data and password, their record in each game, and the
/// history of their gold.
class UserInforScence : public FullScreenDialog, public IMenuUpdateUserInfor, public ISubMenuClickListener {
public:
    enum Tab { Information = 1, Achievements = 2, GoldHistory = 3 };

    static UserInforScence* create(int tag);
    explicit UserInforScence(int tag);
    ~UserInforScence() override;

    void hide() override;
    void onBtnCloseClicked();

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    /// No picker of this dialog reports: the birthday is typed.
    void onSelectBirthday(int /*value*/, int /*type*/) override {}
    /// From the picture-source menu.
    void onItemClicked(int item) override;

    int currentTab() const { return currentTab_; }
    /// Whether the personal data can no longer be changed.
    bool isFrozen() const;
    Node& informationLayer() const { return *informationLayer_; }
    Node& achievementsLayer() const { return *achievementsLayer_; }
    Node& goldHistoryLayer() const { return *goldHistoryLayer_; }

protected:
    void setUp() override;

private:
    void addTabs();
    void addInformationLayer();
    Node& addHeader(Node& layer, Vec2 top);
    void addForm(Node& layer, float top);
    void addPasswordBlock(Node& layer, float top);
    void addAchievementsLayer();
    void addGoldHistoryLayer();
    EditBox* addField(Node& parent, Vec2 centre, Size frame, const char* icon, const char* placeholder, int maxLength,
                      std::string_view name);

    void onTab(int tab);
    void selectTab(int tab);
    void onGameTapped(int index);
    void askRecord(int index);
    void checkBirthdayBox(EditBox& box, bool isReturn);
    void confirmPersonalData();
    void changePassword();
    void freezeForm();
    void showPictureMenu();

    void onProfileUpdated(const ProfileModel& reply);
    void onPasswordChanged(const UpdatePass& reply);
    void onRecord(const AchievementInfo& reply);
    void onAvatarChanged(const Avatar& reply);
    void onLink(const Link& reply);

    int currentTab_ = Information;
    std::vector<GameInfo> games_;
    int selectedGame_ = 0;
    ProfileModel* profile_ = nullptr;
    std::string nick_;
    long long publicId_ = 0;
    std::string coin_;
    std::string starText_;
    int currentYear_ = 0;
    std::string historyUrl_;
    /// The new password of a change under way.
    std::string newPasswordSent_;

    NineSlice* panel_ = nullptr;
    ScrollView* informationScroll_ = nullptr;
    Node* informationLayer_ = nullptr;
    Node* achievementsLayer_ = nullptr;
    Node* goldHistoryLayer_ = nullptr;
    TabStrip* tabs_ = nullptr;
    TableView* gameList_ = nullptr;
    /// Level, exp, win, lose, draws and time.
    std::array<Label*, 6> recordValues_{};
    EditBox* fullName_ = nullptr;
    EditBox* phone_ = nullptr;
    EditBox* day_ = nullptr;
    EditBox* month_ = nullptr;
    EditBox* year_ = nullptr;
    EditBox* oldPassword_ = nullptr;
    EditBox* newPassword_ = nullptr;
    Button* confirm_ = nullptr;
    std::vector<NineSlice*> formFrames_;
    Z708BaseAvatar* avatar_ = nullptr;
    Button* camera_ = nullptr;
    MenuSelectImage* pictureMenu_ = nullptr;
};
