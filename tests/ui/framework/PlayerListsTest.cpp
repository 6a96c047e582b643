/*
 * Feeds players' details and friend requests to the list code as parsed JSON replies and checks
 * what opens, what shows and what is asked for again. The profile tests call openProfile directly
 * and read `opened`, which the registered factory fills with one entry per dialog. The request
 * tests send replies through WebServiceManager to a listener that passes them to RequestedRows,
 * which fills a table of RequestRow. The status decides the outcome in both: 1 is a success, 0 a
 * refusal that ends the loading, 1002 a renewal during which the loading stays up.
 */
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/framework/panes/RequestedRows.h"
#include "ui/framework/rows/MemberRow.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/FriendModels.h"
#include "webservice/models/ProfileModel.h"

#include <ranges>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The signed-in account's id on the web service; the game server knows the same player as `kOwnId`.
constexpr int kAccountId = 70;

// The profile has to be in ProfileManager before openProfile runs, because some places drop a
// reply that carries the account's own uid. The destructor takes it out again, as the manager
// outlives the test.
struct PlayerLists : FrameworkTest {
    PlayerLists()
    {
        auto profile = makeRef<ProfileModel>();
        profile->setUID(kAccountId);
        ProfileManager::getInstance()->setProfile(profile);
        DialogRegistry::getInstance()->add<dialogs::PlayerProfile>([this](const dialogs::PlayerProfile& request) {
            opened.push_back(fmt::format("{}{}", request.uid, request.viaGameServer ? " at a table" : ""));
            return make<Node>();
        });
    }
    ~PlayerLists() override { ProfileManager::getInstance()->setProfile(nullptr); }

    static RefPtr<UserInfo> profileOf(int uid, int status = 1)
    {
        auto info = makeRef<UserInfo>();
        info->parse(fmt::format(R"({{"status":{},"message":"Không tìm thấy","data":[{{"uid":"{}","nick":"Hà"}}]}})",
                                status, uid));
        return info;
    }
    static void deliver(std::string_view api, WebReply& reply)
    {
        WebServiceManager::getInstance()->callbackListeners(std::string(api), &reply);
    }

    // True while the loading is up, in spite of the called method's name: the tests expect it
    // after showLoading.
    static bool isLoading() { return app().isHideLoading(); }
    // One child goes per turn, so several pop-ups with the same tag are all closed.
    static void closeProfiles()
    {
        while (openedDialog(DialogTag::PlayerProfile))
            stage().scene()->removeChildByTag(DialogTag::PlayerProfile);
    }

    std::vector<std::string> opened;
};

// kOwnId is 7 in these expectations. Reply 70 is dropped by friends, top lists and member search,
// reply 7 by the table alone, and reply 13, which comes while a pop-up is open, by top lists,
// member search and guild pane.
TEST_F(PlayerLists, EachPlaceOpensAProfileByItsOwnRules)
{
    const struct {
        const char* place;
        ProfilePlace rules;
        /// The replies: another player, the account's own id, the game server's own id, another while one is open.
        std::vector<std::string> opened;
    } cases[] = {
        {"table", ProfilePlace::kTable, {"12 at a table", "70 at a table", "13 at a table"}},
        {"friends", ProfilePlace::kFriends, {"12", "7", "13"}},
        {"top lists", ProfilePlace::kTopLists, {"12", "7"}},
        {"member search", ProfilePlace::kMemberSearch, {"12", "7"}},
        {"guild pane", ProfilePlace::kGuildPane, {"12", "70", "7"}},
    };
    for (const auto& [place, rules, expected] : cases) {
        opened.clear();
        for (const int uid : {12, kAccountId, kOwnId}) {
            closeProfiles();
            // Raised before each reply, so the check below proves that openProfile takes it down
            // even when no profile opens.
            app().showLoading();
            openProfile(*profileOf(uid), rules);
            EXPECT_FALSE(isLoading()) << place;
        }
        stage().scene()->add<Node>({.tag = DialogTag::PlayerProfile});
        openProfile(*profileOf(13), rules);
        EXPECT_EQ(opened, expected) << place;

        openProfile(*profileOf(kOwnId), ProfilePlace::kTable);
        EXPECT_TRUE(openedDialog(DialogTag::PlayerProfile)) << "a reply about oneself leaves an open pop-up alone";
        closeProfiles();
    }
}

TEST_F(PlayerLists, ARefusalOpensNothingAndARenewalWaitsForTheNextReply)
{
    app().showLoading();
    openProfile(*profileOf(12, 1002), ProfilePlace::kFriends);
    EXPECT_TRUE(isLoading()) << "the call is made again";
    openProfile(*profileOf(12, 0), ProfilePlace::kFriends);
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(opened, IsEmpty());
    // Gives a message time to appear; without it the check for its absence would prove little.
    settle();
    EXPECT_FALSE(showsText("Không tìm thấy"));
}

/// A friend request with its two answers, as a list of players shows it.
class RequestRow : public MemberRow {
public:
    RequestRow()
        : MemberRow({.size = {900, 120},
                     .avatarScale = 0.9F,
                     .evenGround = "mail/line_bg.png",
                     .oddGround = "mail/bg_chung_linebox.png",
                     .gold = true,
                     .buttonMargin = 20,
                     .buttonGap = 30})
    {
        // The uid is read at the tap, not captured here, so a row filled again answers for the
        // player it shows now.
        refuse = addAction("refuse", "friendlist/btn_tuchoi.png", [this] { answered.push_back("refused " + uid); });
        // Added after `refuse` but expected to its left: actions are laid from the right.
        accept = addAction("accept", "friendlist/btn_dongy.png", [this] { answered.push_back("accepted " + uid); });
    }

    void fill(const AddFriendInfo& request, int index)
    {
        uid = request.getUID();
        setIndex(index);
        // The 12 is counted in bytes, as the expected text shows: "Nguyễn Th" takes 11, and the
        // next letter, ị, needs three more, so the cut comes before it.
        setPlayer(text::shorten(request.getName(), 12), request.getAvatarAddFr(), 0);
        setGold("1.500.000");
    }

    std::string uid;
    Button* refuse;
    Button* accept;
    // Shared by the rows, so taps on different rows are kept in order. It outlives a test, hence
    // the clearing in the fixture's constructor.
    static inline std::vector<std::string> answered;
};

struct RequestedPlayers : PlayerLists {
    RequestedPlayers()
    {
        RequestRow::answered.clear();
        table = screen->add<TableView>({.at = {100, 60}}, Size(900, 480), Direction::Vertical, FillOrder::TopDown);
        // Built in the body because it needs the table. Its request call just counts, so a test
        // delivers each reply itself; a list that is not empty makes the player its owner.
        requests.emplace(
            *table, Size(900, 120),
            [](RequestRow& row, const RefPtr<AddFriendInfo>& request, int index) { row.fill(*request, index); },
            RequestedRows<ListAddFriend, RequestRow>::Calls{
                .list = Api::kFriendRequests,
                .request = [this] { ++asked; },
                .ownerOf = [](const ListAddFriend& list) { return !list.listData.empty(); },
                .actions = {Api::kAnswerFriendRequest},
            });
        // Set before subscribing, since a reply is passed on through this pointer unchecked.
        hearing.rows = &requests;
        listener = WebServiceManager::getInstance()->subscribe(&hearing);
    }

    // Names are separated by commas and get uids from 20 up, so the second is 21. No names give
    // status 0 with an empty list. Names enter the JSON unescaped and must hold no quote or
    // backslash.
    void deliverList(std::string_view names)
    {
        auto list = makeRef<ListAddFriend>();
        std::string rows;
        int uid = 20;
        for (const auto name : std::views::split(names, ',')) {
            rows += fmt::format(R"({}{{"uid":"{}","nickname":"{}"}})", rows.empty() ? "" : ",", uid++,
                                std::string_view(name.begin(), name.end()));
        }
        list->parse(fmt::format(R"({{"status":{},"data":[{}]}})", names.empty() ? 0 : 1, rows));
        deliver(Api::kFriendRequests, *list);
    }
    void answer(int status, const char* message)
    {
        MessInfo reply;
        reply.parse(fmt::format(R"({{"status":{},"message":"{}"}})", status, message));
        deliver(Api::kAnswerFriendRequest, reply);
    }

    struct Hearing : IWebServiceListener {
        void onWebserviceError(const std::string&) override {}
        void onWebserviceSuccess(const std::string& tag, WebReply* reply) override { (*rows)->hear(tag, reply); }
        std::optional<RequestedRows<ListAddFriend, RequestRow>>* rows = nullptr;
    } hearing;

    TableView* table;
    std::optional<RequestedRows<ListAddFriend, RequestRow>> requests;
    // Declared after `hearing` and `requests`, so it is destroyed before them.
    Registration listener;
    int asked = 0;
};

TEST_F(RequestedPlayers, TheListsReplyFillsTheRowsAndAnActionsReplyAsksAgain)
{
    requests->request();
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(asked, 1);
    deliverList("Nguyễn Thị Ánh Tuyết,Minh Anh,Bảo Ngọc");
    stepFrame();
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(requests->isOwner());
    EXPECT_TRUE(showsText("Nguyễn Th..."));
    screenshot("framework/member-rows");
    const auto* first = requests->rows().rowAt(0);
    const auto* second = requests->rows().rowAt(1);
    EXPECT_LT(first->accept->x(), first->refuse->x());
    EXPECT_TRUE(first->child("evenGround")->isVisible());
    EXPECT_FALSE(first->child("oddGround")->isVisible());
    EXPECT_TRUE(second->child("oddGround")->isVisible());
    tap(second->accept);
    tap(first->refuse);
    EXPECT_THAT(RequestRow::answered, ElementsAre("accepted 21", "refused 20"));

    answer(1, "Hai bạn đã là bạn bè");
    settle();
    EXPECT_TRUE(showsText("Hai bạn đã là bạn bè"));
    EXPECT_EQ(asked, 2) << "the answered request leaves the list";
    deliverList("");
    EXPECT_FALSE(requests->isOwner());
    EXPECT_FALSE(requests->rows().rowAt(0));
}

TEST_F(RequestedPlayers, ARefusedActionShowsItsMessageButTheRenewalNothing)
{
    deliverList("Minh Anh");
    // Raised by hand, as this test does not call request(); `asked` would leave 0 only if an
    // answer asked for the list.
    app().showLoading();
    answer(1002, "Hết phiên");
    settle();
    EXPECT_TRUE(isLoading()) << "the call is made again";
    EXPECT_FALSE(showsText("Hết phiên"));
    answer(0, "Lời mời không còn");
    settle();
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(showsText("Lời mời không còn"));
    EXPECT_EQ(asked, 0) << "the list has not changed";
    EXPECT_TRUE(requests->rows().rowAt(0));
}

} // namespace
