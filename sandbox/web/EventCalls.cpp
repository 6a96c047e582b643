#include "sandbox/web/EventCalls.h"

namespace sandbox {
namespace {

struct Event {
    int id;
    std::string_view type, name;
};

/// Their pages are linked pages of the same types; each leads into a game.
constexpr Event kEvents[] = {
    {1, "SuKienTanThu", "Chào tân thủ"},
    {2, "SuKienMauBinh", "Đêm Mậu Binh"},
    {3, "SuKienTaiXiu", "Lắc Tài Xỉu"},
};

struct Guide {
    int gameId;
    std::string_view name, page;
};

/// In the order of the hall's shelf.
constexpr Guide kGuides[] = {
    {40, "Tiến Lên Miền Nam", "tienlen"},
    {201, "Sâm Lốc", "samloc"},
    {41, "Phỏm", "phom"},
    {34, "Mậu Binh", "maubinh"},
    {42, "Xì Tố", "xito"},
    {43, "Poker", "poker"},
    {200, "Liêng", "lieng"},
    {250, "Chắn", "chan"},
    {45, "Tài Xỉu", "taixiu"},
    {209, "Xóc Đĩa", "xocdia"},
    {206, "Cờ Tướng", "cotuong"},
    {207, "Cờ Úp", "coup"},
};

} // namespace

void addEventCalls(WebApi& api, std::function<std::string()> origin)
{
    api.add("listeventpromotion", WebApi::Access::SignedIn, [](const WebCall&) {
        JsonArray events;
        for (const Event& event : kEvents)
            events.add(JsonObject{{"evtId", event.id},
                                  {"evtType", std::string(event.type)},
                                  {"evtName", std::string(event.name)},
                                  // Below the game configuration's "RootPath", as the client completes it.
                                  {"evtImage", "images/event" + std::to_string(event.id) + ".png"}});
        return success(events);
    });
    // The guides are read before signing in too.
    api.add("getguidegame", WebApi::Access::Anyone, [origin = std::move(origin)](const WebCall&) {
        JsonArray guides;
        for (const Guide& guide : kGuides)
            guides.add(JsonObject{{"gid", guide.gameId},
                                  {"gname", std::string(guide.name)},
                                  {"gtitle", "Hướng dẫn " + std::string(guide.name)},
                                  {"glink", origin() + "/pages/link/guide/" + std::string(guide.page)}});
        return success(guides);
    });
}

} // namespace sandbox
