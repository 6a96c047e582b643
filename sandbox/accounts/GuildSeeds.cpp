/*
 * Fills the database with residents, their guilds, ledger lines and news from fixed tables.
 * seedResidents creates the accounts and guilds; seedLedger and seedNews read guilds back from the
 * database, so they reach the seeded ones only after it has run. Each of the three writes in one
 * transaction, and a failure part way leaves none of its rows behind. SQLite does not nest BEGIN,
 * so nothing called inside may open a transaction of its own.
 */
#include "sandbox/accounts/Guilds.h"

#include "sandbox/support/LocalTime.h"

// What a new database starts with: a few guilds of residents, players who never sign in, so that there is somewhere
// to join, with their ledgers and news.

namespace sandbox {
namespace {

constexpr long long kPointsPerLevel = 5'000;

// Level 1 covers 0 to 4,999 points and the division drops the remainder: 27,400 / 5,000 gives 5,
// so that guild is at level 6.
int levelOf(long long points)
{
    return 1 + static_cast<int>(points / kPointsPerLevel);
}

/// The guilds that a new database starts with, each with its owner first.
struct SeedMember {
    const char* name;
    long long gold;
    long long contribution;
    bool deputy;
    /// Days since the member last signed in.
    int daysAway;
};
struct SeedGuild {
    const char* name;
    const char* address;
    long long points;
    // Stored as the guild's gold just as it stands. seedLedger writes history lines only and does
    // not add them to it.
    long long fund;
    bool joinsAtOnce;
    int foundedDaysAgo;
    std::vector<SeedMember> members;
};

// The order matters beyond this list: kSeedNewsCounts is matched to it by position, so moving a
// guild changes how many articles it gets. Within a guild the first member becomes the owner.
const std::vector<SeedGuild>& seedGuilds()
{
    static const std::vector<SeedGuild> guilds{
        {"Rồng Lửa",
         "Hà Nội",
         27'400,
         48'500'000,
         false,
         410,
         {{"tuanhung79", 96'000'000, 12'000'000, false, 0},
          {"ngoclan_sg", 41'500'000, 6'200'000, true, 1},
          {"bachho88", 23'800'000, 4'100'000, true, 3},
          {"quangvinh01", 8'900'000, 900'000, false, 12},
          {"thanhtruc92", 5'300'000, 350'000, false, 40}}},
        {"Hoa Sen Vàng",
         "TP. Hồ Chí Minh",
         16'250,
         21'000'000,
         true,
         230,
         {{"maihoa_dn", 64'000'000, 8'500'000, false, 0},
          {"ducanh_hp", 17'200'000, 2'300'000, true, 2},
          {"phuonglinh7", 9'100'000, 1'100'000, false, 6}}},
        {"Sói Bắc",
         "Hải Phòng",
         6'800,
         7'250'000,
         false,
         95,
         {{"hoangkim55", 38'000'000, 3'000'000, false, 1}, {"vietthang_qn", 4'600'000, 500'000, false, 20}}},
        {"Bạn Bè Phố Núi", "Đà Lạt", 1'200, 1'500'000, true, 18, {{"lamvien_dl", 12'300'000, 400'000, false, 4}}},
    };
    return guilds;
}

/// Nothing on screen posts news, so a new database gives each seeded guild some, the largest guild the most.
struct SeedArticle {
    const char* title;
    const char* body;
};

// Listed from the newest to the oldest. A guild takes its articles from the front, so only a count
// of 12 reaches the last entry, the founding.
const std::vector<SeedArticle>& seedArticles()
{
    static const std::vector<SeedArticle> articles{
        {"Chào mừng thành viên mới",
         "Bang vừa đón thêm người mới. Mọi người nhớ chỉ đường vào bàn và giữ lời ăn tiếng nói nhé."},
        {"Lịch đua top tháng này",
         "Tối thứ bảy cả bang cùng vào bàn Tiến lên để giữ vị trí trong bảng bang mạnh của tháng."},
        {"Cống hiến vàng cho quỹ bang",
         "Quỹ bang dùng để thưởng cho những người chơi chăm chỉ. Ai góp nhiều sẽ có tên trên bảng vinh danh."},
        {"Giải Mậu Binh nội bộ", "Giải đấu Mậu Binh của bang mở vào tối chủ nhật. Mỗi người một bàn, xếp ba chi cho "
                                 "chuẩn, ai binh lủng thì mời cả bang ly trà đá."},
        {"Nhắc nhở về mật khẩu cấp hai",
         "Bang chủ không bao giờ hỏi mật khẩu cấp hai của thành viên. Hãy giữ kín, kể cả với người trong bang."},
        {"Kết quả tuần qua",
         "Tuần qua bang thắng nhiều ván Phỏm nhất khu. Cảm ơn anh em đã ở lại đến hết ván dù bài xấu."},
        {"Tuyển phó bang", "Bang đang tìm thêm một phó bang để duyệt thành viên xin vào khi bang chủ vắng mặt. Ai muốn "
                           "nhận việc hãy nhắn cho bang chủ."},
        {"Quy tắc trong bàn",
         "Không bỏ bàn giữa ván, không nói lời thiếu văn hóa. Người vi phạm ba lần sẽ bị mời ra khỏi bang."},
        {"Bang lên cấp", "Nhờ điểm cống hiến của cả bang, bang vừa lên cấp mới và được nhận thêm chỗ cho thành viên."},
        {"Đêm Tài Xỉu", "Tối nay bàn Tài Xỉu mở suốt đêm. Chơi vui là chính, đừng đặt quá tay."},
        {"Góc chia sẻ kinh nghiệm",
         "Muốn thắng Sâm lốc, hãy đếm bài đối thủ đã đánh và đừng vội báo Sâm khi chưa chắc tay."},
        {"Thành lập bang",
         "Bang được lập với mong muốn có một chỗ vui chơi lành mạnh cho bạn bè gần xa. Mời mọi người cùng góp sức."},
    };
    return articles;
}

constexpr int kSeedNewsCounts[] = {12, 6, 4, 2};

} // namespace

void Guilds::seedResidents()
{
    database_.inTransaction([&] {
        int number = 0;
        for (const SeedGuild& seed : seedGuilds()) {
            std::vector<const Account*> members;
            for (const SeedMember& member : seed.members)
                if (const Account* account = accounts_.createResident(member.name, member.gold)) {
                    members.push_back(account);
                    newResidents_.push_back(account->id);
                }
            // createResident gives null for a taken name. One gap would put members[i] out of step
            // with seed.members[i], so the whole guild is left out, while the accounts already
            // made remain and stay in newResidents_.
            if (members.size() != seed.members.size())
                continue; // a person has taken one of the names
            const Account& owner = *members.front();
            database_.run("INSERT INTO guild (name, owner, gold, address, picture, level, points, member_limit,"
                          " founded, joins_at_once) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {seed.name, owner.id, seed.fund, seed.address, emblem(number++), levelOf(seed.points),
                           seed.points, memberLimitAt(levelOf(seed.points)),
                           localTime("{:%d/%m/%Y}", std::chrono::hours(24 * seed.foundedDaysAgo)),
                           seed.joinsAtOnce ? 1 : 0});
            // The owner's account was made in this same transaction, so it can own no earlier
            // guild and identifies the row just inserted.
            const int guildId = std::stoi(database_.run("SELECT id FROM guild WHERE owner = ?", {owner.id})[0][0]);
            for (std::size_t i = 0; i < members.size(); ++i) {
                const SeedMember& member = seed.members[i];
                addMember(guildId, members[i]->id, member.deputy, member.contribution);
                database_.run(
                    "UPDATE guild_member SET last_sign_in = ? WHERE account = ?",
                    {localTime("{:%d/%m/%Y %H:%M}", std::chrono::hours(24 * member.daysAway + 3)), members[i]->id});
            }
        }
    });
}

/// Nothing in the client gives gold to a guild, so its members' contributions, the owner's gifts, the last level's
/// bonus and the daily takings are written into the ledger of every guild whose members have given something.
void Guilds::seedLedger()
{
    database_.inTransaction([&] {
        for (const Guild& guild : select("ORDER BY id", {})) {
            const std::vector<GuildMember> all = members(guild);
            long long given = 0;
            for (const GuildMember& member : all)
                given += member.contribution;
            // A guild whose members gave nothing gets no lines at all, its revenue included.
            if (given == 0)
                continue;
            constexpr int kParts = 4;
            for (std::size_t i = 0; i < all.size(); ++i) {
                const GuildMember& member = all[i];
                const auto spread = static_cast<int>(i) * 3;
                // A contribution in four parts over two months, the last the largest.
                for (int part = 0; part < kParts; ++part) {
                    // The parts are 1, 2, 3 and 4 tenths, which add up to the whole when it
                    // divides by ten: 12,000,000 becomes 1,200,000, 2,400,000, 3,600,000 and
                    // 4,800,000. They are dated 44, 30, 16 and 2 days back, plus 0 to 4 days that
                    // depend on the member's index.
                    const long long gold = member.contribution * (part + 1) / 10;
                    note(guild, LedgerKind::Contribution, member.accountId, gold, gold / 1'000,
                         (kParts - part) * 14 - 12 + spread % 5);
                }
                // The owner receives neither transfer. A deputy at index 1 who contributed
                // 6,200,000 gets 310,000 from the fund, dated 9 days back, and 200,000 * (1 + 3) =
                // 800,000 from the owner, dated 12 days back.
                if (member.accountId != guild.ownerId) {
                    if (member.deputy)
                        note(guild, LedgerKind::FundTransfer, member.accountId, member.contribution / 20, 0,
                             6 + spread);
                    note(guild, LedgerKind::OwnerTransfer, member.accountId, 200'000 * (1 + spread % 4), 0, 9 + spread);
                }
                note(guild, LedgerKind::LevelGift, member.accountId, member.contribution / 50,
                     member.contribution / 1'000, 20);
            }
            // The takings of each of the last sixty days, following the week.
            for (int day = 0; day < 60; ++day)
                note(guild, LedgerKind::Revenue, guild.ownerId, guild.points * (40 + (day * 37) % 23) + 150'000, 0,
                     day);
        }
    });
}

void Guilds::seedNews()
{
    // Columns come back as text, hence the comparison with "0". A single stored article is enough
    // to stop the seeding, so a second call adds nothing.
    if (database_.run("SELECT count(*) FROM guild_news")[0][0] != "0")
        return;
    database_.inTransaction([&] {
        const auto& seeds = seedGuilds();
        for (std::size_t number = 0; number < seeds.size() && number < std::size(kSeedNewsCounts); ++number) {
            // A guild that seedResidents left out may not be found. It is passed over, and since
            // `number` still advances, the others keep their own counts.
            const std::optional<Guild> guild = named(seeds[number].name);
            if (!guild)
                continue;
            const std::vector<GuildMember> authors = members(*guild);
            const int count = kSeedNewsCounts[number];
            // The oldest first, so that the first article is the founding one.
            for (int i = count - 1; i >= 0; --i) {
                const SeedArticle& article = seedArticles()[static_cast<std::size_t>(i) % seedArticles().size()];
                // Authors take turns: with five members, article 11 goes to index 1 and article 0
                // to index 0. The remainder needs at least one member.
                const int author = authors[static_cast<std::size_t>(i) % authors.size()].accountId;
                // posted_order is the number of articles stored so far, so it agrees with the
                // dates only when the oldest goes in first. The offsets are 26 * i + 5 hours, 291
                // for i = 11 and 5 for i = 0; steps of 26 hours and not 24 also vary the time of
                // day.
                database_.run("INSERT INTO guild_news (guild, author, title, body, posted, posted_order)"
                              " VALUES (?, ?, ?, ?, ?, (SELECT count(*) FROM guild_news))",
                              {guild->id, author, article.title, article.body,
                               localTime("{:%d/%m/%Y %H:%M}", std::chrono::hours(26 * i + 5))});
            }
        }
    });
}

} // namespace sandbox
