#include "sandbox/web/WebServer.h"

#include "base/Log.h"
#include "sandbox/support/PictureType.h"
#include "sandbox/web/EventCalls.h"
#include "sandbox/web/GuildCalls.h"
#include "sandbox/web/GuildManagementCalls.h"
#include "sandbox/web/GuildMemberCalls.h"
#include "sandbox/web/GuildNewsCalls.h"
#include "sandbox/web/GuildSearchCalls.h"
#include "sandbox/web/HallCalls.h"
#include "sandbox/web/MailCalls.h"
#include "sandbox/web/Pages.h"
#include "sandbox/web/TopCalls.h"

namespace sandbox {
namespace {

constexpr std::string_view kApiPath = "/api";
constexpr std::string_view kAvatarsPath = "/avatars/";
constexpr int kNotFound = 404;

WebCall callOf(const HttpRequest& request)
{
    if (request.path != kApiPath) {
        WebCall page = WebCall::parse(request.query);
        page.api = request.path.substr(request.path.rfind('/') + 1);
        return page;
    }
    if (request.query.empty())
        return WebCall::parse(request.body);
    WebCall call = WebCall::parse(request.query);
    call.upload = request.body;
    return call;
}

} // namespace

WebServer::WebServer(Network& network, House& house, const Deployment& deployment, unsigned seed)
    : house_(house),
      deployment_(deployment),
      api_(deployment, house.accounts),
      accountCalls_(api_, house, seed),
      topUpCalls_(api_, house),
      profileCalls_(api_, house, deployment,
                    [this](Account& account, bool isNew) { return accountCalls_.openSession(account, isNew); }),
      transferCalls_(api_, house),
      friendListCalls_(api_, house, deployment),
      listener_(network, {.received = [this](LinkId link, std::string_view bytes) { receive(link, bytes); },
                          .lost = [this](LinkId link) { connections_.erase(link); }})
{
    addHallCalls(api_, house, deployment);
    addMailCalls(api_, house);
    addEventCalls(api_, [this] { return origin(); });
    addGuildCalls(api_, house);
    addGuildSearchCalls(api_, house);
    addGuildMemberCalls(api_, house);
    addGuildManagementCalls(api_, house);
    addGuildNewsCalls(api_, house);
    addTopCalls(api_, house);
    OwnPages ownPages = topUpCalls_.ownPages();
    ownPages["LichSuGold"] = [this](const Account& caller) { return profileCalls_.personalLink("LichSuGold", caller); };
    addPageCalls(
        api_, [this] { return origin(); }, std::move(ownPages));
}

void WebServer::shutDown()
{
    listener_.shutDown();
    connections_.clear();
}

std::string WebServer::origin() const
{
    return fmt::format("http://{}:{}", kLoopback, port());
}

void WebServer::receive(LinkId link, std::string_view bytes)
{
    Connection& connection = connections_.try_emplace(link, house_.scheduler).first->second;
    if (connection.delayedReply.pending())
        return;
    switch (connection.reader.feed(bytes)) {
    case HttpReader::State::Incomplete: break;
    case HttpReader::State::Complete: serve(link, connection); break;
    case HttpReader::State::Malformed: finish(link, {}); break;
    }
}

void WebServer::serve(LinkId link, Connection& connection)
{
    const HttpRequest request = connection.reader.request();
    const WebCall call = callOf(request);
    logs::debug("web: {}", call.api);
    if (onCall)
        onCall(call);

    const WebFault fault = takeFault(call.api);
    std::string reply;
    if (fault.httpStatus != 0 || !fault.body.empty())
        reply = HttpResponse{.status = fault.httpStatus != 0 ? fault.httpStatus : 200, .body = fault.body}.toBytes();
    else if (!fault.cut)
        reply = respond(request, call).toBytes();

    if (fault.delay > Millis(0))
        connection.delayedReply.start(fault.delay, [this, link, reply] { finish(link, reply); });
    else
        finish(link, reply);
}

WebFault WebServer::takeFault(const std::string& api)
{
    const auto found = faults_.find(api);
    if (found == faults_.end() || found->second.times <= 0)
        return {};
    --found->second.times;
    return found->second;
}

HttpResponse WebServer::respond(const HttpRequest& request, const WebCall& call)
{
    const std::string& path = request.path;
    if (path == kApiPath)
        return {.body = api_.answer(call).toString()};
    if (path == "/mirovale.z708/apiconfig.txt")
        return {.body = deployment_.apiConfig};
    if (path == "/mirovale.z708/gameconfig.txt")
        return {.body = deployment_.gameConfigAt(origin())};
    if (const auto page = profileCalls_.personalPage(request))
        return {.contentType = "text/html; charset=utf-8", .body = *page};
    if (const std::string page = guildPageAt(house_, path, call); !page.empty())
        return {.contentType = "text/html; charset=utf-8", .body = page};
    if (const std::string page = pageAt(path); !page.empty())
        return {.contentType = "text/html; charset=utf-8", .body = page};
    if (const std::string page = topUpCalls_.pageAt(path, call); !page.empty())
        return {.contentType = "text/html; charset=utf-8", .body = page};
    if (const std::string picture = pictureAt(path); !picture.empty())
        return {.contentType = pictureType(picture), .body = picture};
    return {.status = kNotFound};
}

std::string WebServer::pictureAt(const std::string& path)
{
    std::string stock = deployment_.pictureAt(path);
    if (stock.empty() && path.starts_with(kAvatarsPath))
        stock = house_.accounts.picture(path.substr(kAvatarsPath.size()));
    if (stock.empty() && path.starts_with(kAvatarsPath))
        stock = house_.guilds.picture(path.substr(kAvatarsPath.size()));
    return stock;
}

void WebServer::finish(LinkId link, std::string_view bytes)
{
    listener_.send(link, bytes);
    listener_.close(link);
    connections_.erase(link);
}

} // namespace sandbox
