/*
 * Loads four of the sandbox's pages one after another into a single web view over the hall, and
 * checks a phrase of each page's text before taking its picture. A load that fails is reported
 * with the view's own reason.
 */
#include "engine/widgets/WebView.h"
#include "journeys/Journey.h"

namespace {

using WebPages = Journey;
using testing::HasSubstr;

TEST_F(WebPages, TheSandboxPagesShowInAPanelOfTheHall)
{
    signIn();
    auto* view = screen()->add<engine::WebView>({.at = {218, 40}, .anchor = {0, 0}, .z = 5000}, engine::Size{700, 560});
    std::vector<std::string> finished;
    view->onFinishLoading([&](engine::WebView&, const std::string& url) { finished.push_back(url); });
    view->onFailLoading([&](engine::WebView& failed, const std::string&) { ADD_FAILURE() << failed.failure(); });

    const struct {
        const char *path, *title, *shot;
    } pages[] = {
        {"/pages/link/TyGia", "100.000 G", "webpage_rate"},
        {"/pages/link/HuongDanDoiThuong", "mật khẩu cấp hai", "webpage_exchange_guide"},
        {"/pages/link/ThongBaoChung", "Giữ bí mật mật khẩu", "webpage_notices"},
        {"/pages/link/guide/tienlen", "Tiến lên miền Nam", "webpage_guide"},
    };
    for (const auto& [path, text, shot] : pages) {
        // The view is reused, so a page counts as loaded when the list has grown past this length;
        // an entry left by an earlier page would otherwise end the wait at once.
        const std::size_t before = finished.size();
        view->loadURL(sandbox.configEndpoint() + path);
        await(path, [&] { return finished.size() > before; });
        settle();
        EXPECT_THAT(view->shownText(), HasSubstr(text));
        screenshot(shot);
    }
}

} // namespace
