#include "sandbox/web/Pages.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

struct Page {
    std::string_view path, title, text;
};

constexpr Page kPages[] = {
    {"/pages/app", "Z708", "Sảnh game dân gian với mười hai trò bài, cờ và xúc xắc. Mời bạn vào chơi cùng bạn bè!"},
    {"/pages/fanpage", "Cộng đồng Z708",
     "Đây là máy chủ thử nghiệm chạy trên máy của bạn. Vàng ở đây chỉ để chơi, không đổi được thành tiền."},
    {"/pages/update", "Cập nhật Z708", "Hãy lấy mã nguồn mới nhất rồi chạy lại <code>./play</code>."},
};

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

} // namespace

std::string pageAt(std::string_view path)
{
    for (const Page& page : kPages)
        if (page.path == path)
            return fmt::format(kFrame, fmt::arg("title", page.title), fmt::arg("text", page.text));
    return {};
}

} // namespace sandbox
