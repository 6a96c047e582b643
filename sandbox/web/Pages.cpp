/*
 * Holds the sandbox's web pages as constant text and finds, frames and links them. Pages come in
 * two sets: a few with a full path, and those asked for by link type, each with its own HTML
 * frame. pageAt serves both sets by path, while getlinkbytype tells a client the address of a page
 * of a given type. The link it builds starts with the same prefix that pageAt strips, so the two
 * must stay in step. linkedPageWith lends its frame to pages built elsewhere, such as the guild
 * pages.
 */
#include "sandbox/web/Pages.h"

#include "sandbox/web/WebApi.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

// One constant page. The views point at string literals, so they stay valid for the whole run and
// can be copied freely.
struct Page {
    // The path means different things in the two tables: a full path in kPages, and just the part
    // after "/pages/link/" in kLinkedPages. The text is HTML and goes into the frame unescaped, so
    // a literal < or & in it must be written as an entity.
    std::string_view path, title, text;
};

// Looked up by exact match, so "/pages/app/" with a closing slash finds nothing here.
constexpr Page kPages[] = {
    {"/pages/app", "Z708", "Sảnh game dân gian với mười hai trò bài, cờ và xúc xắc. Mời bạn vào chơi cùng bạn bè!"},
    {"/pages/fanpage", "Cộng đồng Z708",
     "Đây là máy chủ thử nghiệm chạy trên máy của bạn. Vàng ở đây chỉ để chơi, không đổi được thành tiền."},
    {"/pages/update", "Cập nhật Z708", "Hãy lấy mã nguồn mới nhất rồi chạy lại <code>./play</code>."},
};

// A format string with two named fields, the title being used twice. The CSS is written in style
// attributes and has no braces; any brace added here must be doubled, as in kLinkedFrame.
constexpr auto kFrame = R"(<!DOCTYPE html>
<html lang="vi">
<head><meta charset="utf-8"><title>{title}</title></head>
<body style="background: #2a0a10; color: #fff6dc; font: 20px/1.5 sans-serif; text-align: center">
<div style="max-width: 600px; margin: 48px auto">
<img src="/images/app.png" width="256" height="256" alt="">
<h1 style="color: #f6d68b">{title}</h1>
<p>{text}</p>
</div>
</body>
</html>
)";

/// The pages that the screens ask for by link type, and the game guides. They are shown inside a panel of the hall,
/// so they wear its lacquer and gold.
constexpr Page kLinkedPages[] = {
    {"ThongBaoChung", "Thông báo chung", R"(
<div class="item"><span class="date">Hôm nay</span><h3>Chào mừng đến với Z708</h3>
<p>Máy chủ thử nghiệm đang chạy trên máy của bạn. Mọi ván chơi đều dùng vàng chơi thử, không đổi được thành tiền.</p></div>
<div class="item"><span class="date">Ghi nhớ</span><h3>Giữ bí mật mật khẩu</h3>
<p>Không ai trong đội ngũ Z708 hỏi mật khẩu hay mật khẩu cấp hai của bạn. Đừng đưa chúng cho bất kỳ ai.</p></div>
<div class="item"><span class="date">Luật chơi</span><h3>Chơi đẹp, thắng đẹp</h3>
<p>Bỏ bàn giữa ván sẽ bị tính thua. Hãy ở lại đến hết ván để bạn chơi cùng được trọn vẹn.</p></div>
<div class="item"><span class="date">Nạp vàng</span><h3>Nạp bằng thẻ cào</h3>
<p>Mở <b>Nạp Gold</b>, chọn nhà mạng, nhập số seri và mã thẻ. Bảng tỷ giá và lịch sử nạp nằm ngay trong hộp nạp.</p></div>
<div class="item"><span class="date">Đổi thưởng</span><h3>Sao đổi ra quà</h3>
<p>Mỗi ván thắng có cược cho thêm sao. Sao đổi được thẻ cào hoặc vàng, sau khi nhập mật khẩu cấp hai.</p></div>
<p><a href="/pages/link/KhuyenMai">Xem các chương trình khuyến mãi</a></p>)"},
    {"KhuyenMai", "Khuyến mãi", R"(
<div class="item"><h3>Chưa có chương trình mới</h3>
<p>Máy chủ thử nghiệm chưa mở chương trình khuyến mãi nào. Khi có, thông tin sẽ hiện ngay tại đây.</p></div>)"},
    {"TyGia", "Tỷ giá nạp vàng", R"(
<p>Mỗi thẻ cào nạp thành công được đổi thành vàng theo bảng sau, như nhau cho mọi nhà mạng.</p>
<table><tr><th>Mệnh giá thẻ</th><th>Vàng nhận được</th></tr>
<tr><td>10.000 đ</td><td class="gold">10.000 G</td></tr>
<tr><td>20.000 đ</td><td class="gold">20.000 G</td></tr>
<tr><td>50.000 đ</td><td class="gold">50.000 G</td></tr>
<tr><td>100.000 đ</td><td class="gold">100.000 G</td></tr>
<tr><td>200.000 đ</td><td class="gold">200.000 G</td></tr>
<tr><td>500.000 đ</td><td class="gold">500.000 G</td></tr></table>)"},
    {"LichSuNapGold", "Lịch sử nạp vàng", R"(
<div class="item"><h3>Chưa có lần nạp nào</h3><p>Các thẻ bạn nạp sẽ được liệt kê tại đây, mới nhất ở trên cùng.</p></div>)"},
    {"LichSuGold", "Lịch sử vàng", R"(
<div class="item"><h3>Chưa có giao dịch nào</h3>
<p>Vàng thắng thua trong các ván, vàng chuyển và nhận sẽ được ghi lại tại đây.</p></div>)"},
    {"HuongDanDoiThuong", "Hướng dẫn đổi thưởng", R"(
<ol><li>Chơi các ván có cược để tích <b>sao</b>: mỗi ván thắng thêm sao vào tài khoản.</li>
<li>Mở <b>Đổi thưởng</b>, chọn thẻ cào hoặc vàng muốn đổi.</li>
<li>Nhập <b>mật khẩu cấp hai</b> để xác nhận. Lần đầu, bạn sẽ được mời tạo mật khẩu này.</li>
<li>Số seri và mã thẻ hiện ngay khi đổi xong: hãy ghi lại để nạp cho điện thoại.</li></ol>)"},
    {"QuiDinhTaoBang", "Quy định tạo bang", R"(
<ol><li>Mỗi người chỉ ở trong một bang: người đang ở trong bang không lập được bang mới.</li>
<li>Tên bang không trùng với bang khác và không chứa lời lẽ thiếu văn hóa; tên và trụ sở dài tối đa 25 ký tự.</li>
<li>Bang cần có ảnh đại diện. Người lập bang trở thành bang chủ.</li>
<li>Bang chủ có thể bổ nhiệm phó bang và duyệt thành viên xin vào.</li>
<li>Vàng của bang chỉ được chuyển khi có mật khẩu cấp hai của bang chủ.</li></ol>)"},
    {"SuKienBangHoi", "Sự kiện bang hội", R"(
<div class="item"><h3>Đua top bang hội</h3>
<p>Các bang có nhiều điểm cống hiến nhất trong tháng được ghi tên trên bảng vinh danh.</p></div>)"},
    {"ThaoLuanBangHoi", "Thảo luận bang hội", R"(
<div class="item"><h3>Góc thảo luận</h3><p>Chưa có bài viết nào. Hãy rủ cả bang cùng vào bàn chơi!</p></div>)"},
    {"TinNhanhBangHoi", "Tin nhanh bang hội", R"(
<div class="item"><h3>Tin mới</h3><p>Chưa có tin mới của bang. Tin về thành viên và vàng của bang sẽ hiện tại đây.</p></div>)"},
    {"guide/tienlen", "Tiến lên miền Nam", R"(
<p>Mỗi người mười ba lá. Lá nhỏ nhất là <b>3 bích</b>, lớn nhất là <b>2 cơ</b>; chất xếp bích, chuồn, rô, cơ.</p>
<ul><li>Đánh lá lẻ, đôi, sám hoặc sảnh; người sau chặn bằng bộ cùng kiểu, lớn hơn.</li>
<li>Ba đôi thông chặt được một heo; tứ quý chặt được heo và ba đôi thông.</li>
<li>Ai hết bài trước là thắng; người còn lại trả theo số lá còn trên tay.</li></ul>)"},
    {"guide/samloc", "Sâm lốc", R"(
<p>Mỗi người mười lá, không có sảnh vòng qua 2. Đánh như Tiến lên, nhưng không so chất.</p>
<ul><li>Có thể <b>báo Sâm</b> trước ván: thắng được cả bàn trả, thua phải đền.</li>
<li>Ai còn một lá phải báo; người trước không đánh lá lớn nhất để họ thắng thì phải đền thay.</li></ul>)"},
    {"guide/phom", "Phỏm", R"(
<p>Mỗi người chín lá, người đánh trước mười lá. Mục tiêu là ghép bài thành <b>phỏm</b>: ba lá cùng số, hoặc ba lá
liền nhau cùng chất.</p>
<ul><li>Đến lượt, bốc một lá hoặc <b>ăn</b> lá người trước vừa đánh nếu lá đó ghép được phỏm, rồi đánh ra một lá.</li>
<li>Hết bốn vòng, mỗi người hạ phỏm và gửi bài; ai ít điểm nhất thắng (A là 1 điểm, K là 13).</li>
<li>Ù khi cả chín lá đều nằm trong phỏm: thắng cả bàn.</li></ul>)"},
    {"guide/maubinh", "Mậu Binh", R"(
<p>Mỗi người mười ba lá, xếp thành ba chi: <b>chi đầu</b> ba lá, <b>chi giữa</b> và <b>chi cuối</b> năm lá.</p>
<ul><li>Chi cuối phải mạnh hơn chi giữa, chi giữa mạnh hơn chi đầu; xếp sai là <b>binh lủng</b>.</li>
<li>So từng chi với từng người: thắng chi nào được chi đó, thắng cả ba chi là <b>sập hầm</b>, được gấp đôi.</li>
<li>Bài đặc biệt như sảnh rồng, năm đôi một sám hay ba thùng thắng trắng, không cần so chi.</li></ul>)"},
    {"guide/xito", "Xì Tố", R"(
<p>Mỗi người nhận hai lá úp và một lá ngửa, sau mỗi vòng cược chia thêm một lá ngửa đến khi đủ năm lá.</p>
<ul><li>Mỗi vòng có thể theo, tố thêm, hoặc bỏ bài.</li>
<li>Hết vòng cuối, ai có bộ năm lá mạnh nhất ăn toàn bộ tiền cược.</li></ul>)"},
    {"guide/poker", "Poker", R"(
<p>Mỗi người hai lá riêng; năm lá chung lần lượt lật ra giữa bàn: ba lá, rồi một, rồi một nữa.</p>
<ul><li>Sau mỗi lần lật là một vòng cược: theo, tố, xem hoặc bỏ.</li>
<li>Bộ năm lá tốt nhất ghép từ bảy lá thắng: thùng phá sảnh, tứ quý, cù lũ, thùng, sảnh, sám, thú, đôi.</li></ul>)"},
    {"guide/lieng", "Liêng", R"(
<p>Mỗi người ba lá. Bộ mạnh nhất là <b>sáp</b> (ba lá cùng số), rồi <b>liêng</b> (ba lá liền nhau), rồi <b>ảnh</b>
(ba lá J, Q, K), sau cùng là điểm.</p>
<ul><li>Mỗi vòng có thể theo, tố thêm hoặc úp bỏ.</li><li>Người còn lại có bộ mạnh nhất ăn cả tiền cược.</li></ul>)"},
    {"guide/chan", "Chắn", R"(
<p>Chơi với bộ bài chắn một trăm lá. Mỗi người mười chín lá, ghép thành <b>chắn</b> (hai lá giống nhau) và
<b>cạ</b> (hai lá cùng số khác chất).</p>
<ul><li>Đến lượt, ăn lá vừa đánh hoặc bốc nọc, rồi đánh ra một lá.</li>
<li>Ù khi mọi lá trên tay đều thành chắn hoặc cạ; hô cước đúng được thưởng thêm.</li></ul>)"},
    {"guide/taixiu", "Tài Xỉu", R"(
<p>Nhà cái lắc ba viên xúc xắc. Đặt cược trước khi hết giờ:</p>
<ul><li><b>Tài</b> khi tổng từ 11 đến 17, <b>Xỉu</b> khi từ 4 đến 10; bộ ba giống nhau thì cả hai đều thua.</li>
<li>Có thể đặt vào một số, hai số, một đôi, bộ ba hay tổng điểm, mỗi cửa trả một tỷ lệ riêng.</li></ul>)"},
    {"guide/xocdia", "Xóc Đĩa", R"(
<p>Bốn đồng xu được xóc trong bát. Đặt cược xem bao nhiêu đồng ngửa mặt đỏ:</p>
<ul><li><b>Chẵn</b> khi có bốn, hai hoặc không đồng đỏ; <b>lẻ</b> khi có ba hoặc một.</li>
<li>Đặt đúng bốn đỏ hay bốn trắng được gấp mười, ba đỏ hay ba trắng được gấp ba.</li></ul>)"},
    {"guide/cotuong", "Cờ Tướng", R"(
<p>Hai bên đỏ và đen, mỗi bên mười sáu quân trên bàn cờ chín cột mười hàng. Đỏ đi trước.</p>
<ul><li>Tướng và sĩ không ra khỏi cung; tượng không qua sông; tốt qua sông được đi ngang.</li>
<li>Chiếu bí tướng đối phương là thắng. Hai tướng không được đối mặt trên một cột trống.</li></ul>)"},
    {"guide/coup", "Cờ Úp", R"(
<p>Như cờ tướng, nhưng mọi quân trừ tướng được úp và xáo chỗ ở đầu ván.</p>
<ul><li>Quân úp đi theo quân ở vị trí nó đứng; đi xong thì lật lên và từ đó đi theo đúng quân của nó.</li>
<li>Chiếu bí tướng đối phương là thắng.</li></ul>)"},
    {"SuKienTanThu", "Chào tân thủ", R"(
<a class="play" href="/pages/link/SuKienTanThu?fId=fncjoingame&gId=40">Vào chơi Tiến lên miền Nam</a>
<div class="item"><span class="date">Dành cho người mới</span><h3>Ván đầu tiên cùng Tiến lên</h3>
<p>Mới vào Z708? Hãy làm quen với trò được chơi nhiều nhất: mỗi người mười ba lá, ai hết bài trước là thắng.</p></div>)"},
    {"SuKienMauBinh", "Đêm Mậu Binh", R"(
<a class="play" href="/pages/link/SuKienMauBinh?fId=fncjoingame&gId=34">Vào chơi Mậu Binh</a>
<div class="item"><span class="date">Mỗi tối</span><h3>Xếp ba chi, đón sảnh rồng</h3>
<p>Bàn Mậu Binh mở suốt đêm. Ai xếp được sảnh rồng sẽ ăn cả hũ của bàn VIP.</p></div>)"},
    {"SuKienTaiXiu", "Lắc Tài Xỉu", R"(
<a class="play" href="/pages/link/SuKienTaiXiu?fId=fncjoingame&gId=45">Vào bàn Tài Xỉu</a>
<div class="item"><span class="date">Cả ngày</span><h3>Ba viên xúc xắc, mọi cửa đều mở</h3>
<p>Mỗi ván công bố mã MD5 của kết quả trước khi đặt cược, để ai cũng kiểm tra được sự công bằng.</p></div>)"},
};

// The doubled braces of the CSS come out as single ones, since fmt would read a single brace as
// the start of a field. Classes such as item, date, gold and play are used by the texts above and
// by the guild pages, so renaming one means changing those as well.
constexpr auto kLinkedFrame = R"(<!DOCTYPE html>
<html lang="vi">
<head><meta charset="utf-8"><title>{title}</title>
<style>
html {{ background: #2a0c13; }}
body {{ margin: 0; padding: 18px 28px; color: #fff6e0; font-size: 22px; line-height: 1.45; }}
h1 {{ color: #f2c65a; font-size: 30px; margin: 0 0 12px; padding-bottom: 8px; border-bottom: 2px solid #c58f22; }}
h3 {{ color: #fff3c4; margin: 4px 0; }}
.item {{ background: #3a1119; border: 1px solid #c58f22; padding: 10px 16px; margin: 12px 0; }}
.date {{ color: #f4b52e; font-size: 18px; }}
a {{ color: #f4b52e; }}
a.play {{ display: block; height: 56px; line-height: 56px; margin: 8px 0 14px; text-align: center; color: #3a1a00;
  background: #f4b52e; border: 2px solid #fff3c4; border-radius: 28px; font-weight: bold; text-decoration: none; }}
table {{ border-collapse: collapse; width: 100%; }}
th {{ background: #5a1420; color: #f2c65a; padding: 8px; border: 1px solid #c58f22; }}
td {{ padding: 8px; border: 1px solid #7a4a1a; text-align: center; }}
.gold {{ color: #ffd866; font-weight: bold; }}
b {{ color: #ffd866; }}
li {{ margin: 6px 0; }}
</style></head>
<body><h1>{title}</h1>{text}</body>
</html>
)";

constexpr std::string_view kLinkPath = "/pages/link/";

// Gives a pointer into the constant table, valid for the whole run, or null for an unknown type.
// Callers test it for null before use.
const Page* linkedPage(std::string_view type)
{
    // Compares the whole type, case included. The guides carry a slash in theirs, so "guide/phom"
    // matches but "phom" doesn't. Should two entries have the same type, the first would be used.
    const auto found = std::ranges::find(kLinkedPages, type, &Page::path);
    return found == std::end(kLinkedPages) ? nullptr : found;
}

} // namespace

// Expects the bare path without a query: "/pages/link/TyGia" finds the exchange rates, but
// "/pages/link/TyGia?id=3" would match no entry. An empty result means that there is no such page.
std::string pageAt(std::string_view path)
{
    // The pages with full paths are tried first and have their own, simpler frame.
    for (const Page& page : kPages)
        if (page.path == path)
            return fmt::format(kFrame, fmt::arg("title", page.title), fmt::arg("text", page.text));
    // What remains after the prefix is the type: "/pages/link/guide/poker" asks for "guide/poker".
    if (path.starts_with(kLinkPath))
        return linkedPageAt(path.substr(kLinkPath.size()));
    return {};
}

// Serves the constant page of a type. The three guild types have entries here too, with general
// texts that name no guild; guildPageAt builds the versions for one guild.
std::string linkedPageAt(std::string_view type)
{
    const Page* page = linkedPage(type);
    // An unknown type gives an empty string, not an empty frame, so a caller can tell that there
    // is no page.
    return page ? linkedPageWith(page->title, page->text) : std::string();
}

// Neither argument is escaped. The constant pages need it so, because their text is markup, and
// callers that put in names or messages must escape them beforehand, as the guild pages do. The
// title lands both in the head and in the heading, so it has to suit both places.
std::string linkedPageWith(std::string_view title, std::string_view html)
{
    // fmt reads only the frame for fields, so braces inside the title or the HTML are copied as
    // they are and need no doubling.
    return fmt::format(kLinkedFrame, fmt::arg("title", title), fmt::arg("text", html));
}

// The origin is a function rather than a string, so it is asked at each request and not fixed when
// the call is added. Each entry of ownPages turns the caller's account into the part of an address
// that follows the origin.
void addPageCalls(WebApi& api, std::function<std::string()> origin, OwnPages ownPages)
{
    // Both parameters are moved into the handler, which outlives this function; whatever they
    // refer to themselves must live as long as the WebApi.
    api.add(
        "getlinkbytype", WebApi::Access::SignedIn,
        [origin = std::move(origin), ownPages = std::move(ownPages)](const WebCall& call) {
            const std::string type = call["type"];
            // This comes before ownPages, so a type needs an entry in kLinkedPages even when it
            // has a page of the player's own. An entry in ownPages alone would be refused here.
            if (!linkedPage(type))
                return failure("Trang này hiện chưa có.");
            // A page of the player's own wins over the shared one, and the id sent is then
            // ignored. The address needs the account, so without a caller this falls through to
            // the shared page.
            if (const auto own = ownPages.find(type); own != ownPages.end() && call.caller)
                return success(JsonArray{JsonObject{{"url", origin() + own->second(*call.caller)}, {"type", type}}});
            // The id only picks among pages of one type; a page of the sandbox is the same for every id.
            std::string id = call["id"];
            // The id goes into the address as it stands, so it may hold nothing but digits. One
            // wrong character drops the whole id: "12" stays, while "12a" gives a link without an
            // id. An empty id passes the test and also gives no query.
            if (!std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }))
                id.clear();
            // For the type "SuKienBangHoi" and the id "12", this makes the origin followed by
            // "/pages/link/SuKienBangHoi?id=12". The type needs no escaping, because it has just
            // been found in the table.
            std::string url = origin() + std::string(kLinkPath) + type + (id.empty() ? "" : "?id=" + id);
            // A list with a single object, the same shape as for a player's own page, so the
            // client reads both alike.
            return success(JsonArray{JsonObject{{"url", std::move(url)}, {"type", type}}});
        });
}

} // namespace sandbox
