"""Chắn. Its calls are spoken in Vietnamese by espeak-ng, after a short sound that says what kind of call it is."""

from assetbuild.sounds import Sound, Speech, effect
from kit.instruments import card_slap, card_slide, coins, drum, gong, repeated, woodblock


def call(phrase):
    return Sound(((0, 1, Speech(phrase)),))


def calls(phrases, opening, level=0):
    for name, phrase in phrases.items():
        effect(f"chan/{name}", opening * 0.5 + call(phrase).after(0.08), level)


effect("chan/Danh", card_slide() * 0.3 + card_slap().after(0.05) * 0.5 + call("đánh").after(0.15), level=-2)
effect("chan/Boc", card_slide() * 0.5 + call("bốc").after(0.12), level=-4)
effect("chan/An", repeated(card_slap(), 2, 0.09) * 0.5 + call("ăn").after(0.12), level=-2)
effect("chan/Chiabai", repeated(card_slide(), 12, 0.08) * 0.4 + call("chia bài").after(0.1), level=-5)
effect("chan/Xoe", repeated(card_slide(), 7, 0.03, 1.1) * 0.4 + call("xòe bài").after(0.1), level=-5)

# The end of a match.
calls({"U": "ù", "URoi": "ù rồi", "HetGioAn": "hết giờ ăn", "HoaCaLang": "hòa cả làng"}, gong("A3", 1.0) * 0.6)

# The winner's declarations.
calls({
    "Xuong": "xuông", "ThieuMoiThu": "thiếu mọi thứ", "LangChoGiAnNay": "làng cho gì ăn nấy",
    "LangSuongHoCai": "làng xuông hộ cái", "ChaCoVeoGi": "chả có vẹo gì",
    "Thong": "thông", "ThienU": "thiên ù", "PhaThien": "phá thiên",
    "Chi": "chì", "GiuaCua": "giữa cửa", "ChinCua": "chính cửa", "SanNha": "sân nhà", "CuaNhaMinh": "cửa nhà mình",
    "Leo": "lèo", "CoLeo": "có lèo", "DoiLeo": "đôi lèo", "BaLeo": "ba lèo", "BonLeo": "bốn lèo",
    "Tom": "tôm", "CoTiTom": "có tí tôm", "CoTiHaiSan": "có tí hải sản",
    "DoiTom": "đôi tôm", "HaiTom": "hai tôm", "TomHaiDia": "tôm hai đĩa", "HaiDiaHaiSan": "hai đĩa hải sản",
    "BaTom": "ba tôm", "TomBaDia": "tôm ba đĩa", "BaDiaHaiSan": "ba đĩa hải sản",
    "BonTom": "bốn tôm", "TomBonDia": "tôm bốn đĩa", "BonDiaHaiSan": "bốn đĩa hải sản",
    "CoThienKhai": "có thiên khai", "CoBonConGiongNhau": "có bốn con giống nhau",
    "HaiThienKhai": "hai thiên khai", "BaThienKhai": "ba thiên khai", "BonThienKhai": "bốn thiên khai",
    "CoChiu": "có chíu", "HaiChiu": "hai chíu", "BaChiu": "ba chíu", "BonChiu": "bốn chíu",
    "ChiuU": "chíu ù", "DiaChiuU": "địa chíu ù",
    "CoBon": "có bòn", "HaiBon": "hai bòn", "BaBon": "ba bòn", "BonBon": "bốn bòn", "UBon": "ù bòn",
    "BachThu": "bạch thủ", "BachThuChi": "bạch thủ chi", "ChiBachThu": "chì bạch thủ",
    "BachThuGiuaCuaNha": "bạch thủ giữa cửa nhà", "BachDinh": "bạch định",
    "ThapThanh": "thập thành", "MuoiChan": "mười chắn", "TamDo": "tám đỏ", "KinhTuChi": "kính tứ chi",
    "HoaRoiCuaPhat": "hoa rơi cửa Phật", "NhaLauXeHoiHoaRoiCuaPhat": "nhà lầu xe hơi hoa rơi cửa Phật",
    "CaLoiSanDinh": "cá lội sân đình", "NguOngBatCa": "ngư ông bắt cá",
}, drum(170) * 0.7)

# The chicken pot.
calls({"ChiuVaoGaDi": "chíu vào gà đi", "Nhai-vaoGaDi": "nhái vào gà đi", "BatGa": "bắt gà", "MatGa": "mất gà"},
      coins(4) * 0.35)

calls({"Chiu": "chíu"}, repeated(card_slap(), 3, 0.04))

# Table talk, which goes with ordinary moves.
calls({
    "Duoi": "dưới", "DuoiAn": "dưới ăn", "DuoiDung": "dưới dùng",
    "AnGiDanhNayChangMayMaU": "ăn gì đánh nấy chẳng mấy mà ù", "AnGiDiNay": "ăn gì đi nấy", "AnChoSo": "ăn cho sợ",
    "TamVanGoiThatSach": "tam vạn gọi thất sách", "BoTomOmLeo": "bỏ tôm ôm lèo", "BoLeoDeoTom": "bỏ lèo đeo tôm",
    "DanhChiNgoiMoiChiDung": "đánh chi ngồi mời chi đứng", "NhatChiChi": "nhất chi chi",
    "NhiTien": "nhị tiến", "TamDoi": "tam đối", "TuTut": "tứ tụt", "NhatNgu": "nhất ngũ",
    "LucTien": "lục tiến", "ThatDoi": "thất đối", "BatTut": "bát tụt", "NhatCuu": "nhất cửu",
    "NhoXaCon": "nhờ xa con", "TayDo": "tay đỏ", "ThuMotConXemSao": "thử một con xem sao",
    "CauThuXemSao": "câu thử xem sao",
}, woodblock(800) * 0.5, level=-4)
