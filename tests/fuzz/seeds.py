"""The fuzzers' first inputs, and the keys that their mutator knows, made from the sources and their tests."""
import json
import re
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]

AT_A_TABLE = """1 {"id":1,"un":"me"}
4 {"r":[7,"t","g",true,false,false,2,4,[],0,10,1],"ul":[[1,"me",0,1,[["nn",5,"An"]]],[2,"you",0,2,[]]]}
"""
ROAD = re.compile(r'\{"(\w+)",\s*R"\((.*?)\)"', re.S)
RESULT_ROWS = re.compile(r'[{ ]"(\d+,[-\w,:;|]+)"')


def sources(*patterns):
    return [file.read_text() for pattern in patterns for file in sorted(ROOT.glob(pattern))]


def written(name):
    """The scripts of a file, between which are empty lines."""
    return (HERE / "seeds" / name).read_text().split("\n\n")


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def keys_in(code):
    return list(dict.fromkeys(re.findall(r'"([A-Za-z_]\w*)"', code)))


def key_groups(*patterns):
    """The keys of each function."""
    return [keys for source in sources(*patterns) for function in source.split("\n}\n") if (keys := keys_in(function))]


def outcomes(step):
    """A result with each packed number in turn replaced by the small ones that name hands and ways to win."""
    packed = re.search(r'"rmi":"[^"]*', step)
    for number in re.compile(r"-?\d+").finditer(step, *packed.span()) if packed else ():
        yield "".join(f"{step[:number.start()]}{other}{step[number.end():]}" for other in range(-1, 12))


def events():
    """Each event of the games' tests, alone and with its neighbours, for each game that its file tests, and the
    recorded matches."""
    yield from written("rooms.txt")
    yield from matches()
    shared = ROAD.findall(sources("tests/games/protocol/RecordingTable.cpp")[0])
    for test in sources("tests/games/protocol/*Test.cpp"):
        steps = [f"{command} {' '.join(body.split())}\n" for command, body in ROAD.findall(test) + shared]
        results = [varied for step in steps for varied in outcomes(step)]
        steps += [f'em {{"rd":[[7,1,2,3,4,"An"]],"rmi":"{rows}"}}\n' for rows in RESULT_ROWS.findall(test)]
        for game in sorted(set(re.findall(r"Test<(\w+)MessageManager", test))):
            yield from (f"table {game}\n{step}" for step in steps + results)
            yield from (f"{AT_A_TABLE}table {game}\n{''.join(steps[i:i + 6])}" for i in range(0, len(steps), 3))


MAX_LENGTH = 16384  # as tests/fuzz/run gives it to libFuzzer


def matches():
    """The frames of a seated visit to each game's table in the sandbox (HostileEvents writes them), in the order the
    server sent them: from the sign-in, then in pieces that each start at the table, as long as an input may be."""
    for file in sorted((HERE / "seeds" / "matches").glob("*.txt")):
        lines = file.read_text().splitlines(keepends=True)
        opening = next(number for number, line in enumerate(lines) if line.startswith("table "))
        sign_in = next(line for line in lines if line.startswith("1 "))
        start = sign_in + lines[opening - 1] + lines[opening]
        script = "".join(lines[:opening + 1])
        if len(script.encode()) > MAX_LENGTH:  # the lobby of a house game, whose users come in one by one
            script = start
        for line in lines[opening + 1:]:
            if len((script + line).encode()) > MAX_LENGTH:
                yield script
                script = start
            script += line
        yield script


# Over the whole table, in the points of the design (1136 wide, 639 high at 16:9).
TAPS = [(x, y) for y in (40, 160, 320, 480, 600) for x in (60, 250, 450, 568, 700, 900, 1080)]
# The player's touches between the steps of a visit, and how many steps apart: taps over the whole table in two
# orders, presses of its widgets from the front-most and from the back-most (a table's own buttons come last), and a
# drag after every step, between the things on the screen, near neighbours and farther ones, as cards are swapped or
# swept across while a hand is open.
TOUCHES = (([f"tap [{x},{y}]" for x, y in TAPS], 4), ([f"tap [{x},{y}]" for x, y in TAPS[::-1]], 4),
           ([f"press {number}" for number in range(60)], 4), ([f"press {number}" for number in range(59, -1, -1)], 4),
           ([f"drag {number} {number + 1 + number % 5}" for number in range(60)], 1))


# An offer of Phom's melds to lay down, of one meld, and its last card.
OFFER = re.compile(r'(pm \{"cmd":55,"pn":\d+,"lc":\[\[[\d,]*?)(\d+)\]\]')
# Phom's deal, with the player's number among the seats, and the discard of another that the next may eat.
PHOM_DEAL = re.compile(r'pm \{"cmd":0,.*"lc":\[([\d,]*)\]')
PHOM_DISCARD = re.compile(r'pm \{"cmd":2,"pn":(\d+),"c":(\d+),"np":(\d+),"na":90')


def swappable_eat(script):
    """Phom's visit up to the first discard that the player may eat, made one that he eats, into a set of which a card
    stays in his hand, so that the button to swap the meld's cards shows: then the touches that open the chooser, after
    the front-most box has been closed, and pick its cards, the meld's first. None if the visit has no such deal."""
    lines = script.splitlines(keepends=True)
    own = re.search(r'^1 \{"id":(\d+)', script, re.M)
    deal = next((number for number, line in enumerate(lines) if PHOM_DEAL.match(line)), None)
    if not own or deal is None:
        return []
    seat = re.search(rf'"pn":(\d+),"pos":\d+,"uid":{own[1]}\b', lines[deal])
    hand = [int(card) for card in PHOM_DEAL.match(lines[deal])[1].split(",") if card]
    ranks = [[card for card in hand if card // 4 == rank] for rank in range(13)]
    kept = next((cards for cards in ranks if len(cards) == 3), None)
    if not seat or not kept:
        return []
    eaten = next(card for card in range(kept[0] // 4 * 4, kept[0] // 4 * 4 + 4) if card not in kept)
    for number in range(deal + 1, len(lines)):
        discard = PHOM_DISCARD.match(lines[number])
        if lines[number].startswith(f'pm {{"cmd":2,"pn":{seat[1]},') and int(re.search(r'"c":(\d+)', lines[number])[1]) in kept:
            return []  # he lets a card of the set go first
        if discard and discard[1] != seat[1] and discard[3] == seat[1]:
            break
    else:
        return []
    offered = lines[number].replace(f'"c":{discard[2]},', f'"c":{eaten},', 1)
    eat = (f'pm {{"cmd":3,"pn":{seat[1]},"ph":{{"id":9,"eac":{eaten},"pn":{discard[1]},"il":false,'
           f'"lc":[{kept[0]},{kept[1]}]}},"np":{seat[1]},"na":2,"psk":1,"sta":1,"ich":false}}\n')
    visit = "".join(lines[:number]) + offered + eat + "wait 2\n"
    picks = "".join(f"drag {thing}\n" for thing in range(11, 0, -1)) + "press 0\npress 1\npress 2\n"
    return [f"{visit}press 0\npress {button}\n{picks}{''.join(lines[number + 1:number + 7])}" for button in range(8)]


def tables():
    """Those of events, each game's visit with the player's touches in between, and Phom's visit with offers of two
    melds that share a card, between which the player must choose, and with a meld he eats whose cards he may swap."""
    yield from events()
    for script in matches():
        if OFFER.search(script):
            yield OFFER.sub(lambda offer: f"{offer[1]}{offer[2]}],[{offer[2]},{int(offer[2]) + 13}]]", script)
        if script.count("table Phom\n"):
            yield from swappable_eat(script)
        lines = script.splitlines(keepends=True)
        opening = next(number for number, line in enumerate(lines) if line.startswith("table "))
        for touches, apart in TOUCHES:
            taps = (f"{touch}\n" for touch in touches)
            touched = "".join(lines[:opening + 1])
            for number, line in enumerate(lines[opening + 1:]):
                step = line + (next(taps, "") if number % apart == apart - 1 else "")
                if len((touched + step).encode()) > MAX_LENGTH:
                    break
                touched += step
            yield touched


def frames():
    yield from (script for script in events() if not script.startswith("table"))
    yield "frame \1\15e30=\nframe \0\61====\nframe \2\0A\nraw \0\0\0\3\0\1A\nraw \0\0\0\2\0\1\n"
    yield "raw \0\1\0\0\1\15never ends\n"
    yield "raw \177\0\0\0\n"


def tags():
    """Each tag of the web service, with the name of its model."""
    return [(tag, model) for model, tag in re.findall(r'ApiTag<(\w+)>\s+\w+\{\s*"([^"]+)"', sources("src/webservice/ApiTags.h")[0])]


def replies():
    """For each tag, replies with every key of its model's file: with each type of value, alone and in lists."""
    families = [header.read_text() + "".join(sources(f"src/webservice/models/{header.stem}.cpp"))
                for header in sorted(ROOT.glob("src/webservice/models/*.h"))]
    for tag, model in tags():
        keys = keys_in("".join(code for code in families if re.search(rf"(class|using) {model}\b[^;]", code)))
        yield f'{tag} {{"status":0,"message":"no"}}'
        for value in (1, "1", "", [1, {}]):
            row = dict.fromkeys(keys, value)
            lists = [{key: [row]} for key in keys if re.search("data|list", key, re.I)]
            for data in (value, row, [row, {}], [[row]], *lists):
                yield f"{tag} {compact({'status': 1, 'data': data})}"


def dialogs():
    """For each dialog and pane that the fuzzer opens, the replies of every tag that its family's code answers, a tag to a seed."""
    named = dict(re.findall(r'ApiTag<\w+>\s+(\w+)\{\s*"([^"]+)"', sources("src/webservice/ApiTags.h")[0]))
    by_tag = {}
    for reply in replies():
        by_tag.setdefault(reply.split(" ", 1)[0], []).append(reply)
    openers = "".join(sources("tests/journeys/DialogOpeners.cpp", "tests/fuzz/targets/Dialogs.cpp"))
    for name, family in re.findall(r'\{"(\w+)", "([\w/]+)",', openers):
        code = "".join(sources(f"src/ui/{family}/**/*.cpp", *DIALOG_FRAMEWORK))
        tags = sorted({named[constant] for constant in re.findall(r"Api::(k\w+)", code) if constant in named})
        for tag in tags:
            yield f"dialog {name}\n" + "".join(f"{reply}\n" for reply in by_tag[tag])
        # Its widgets pressed in turn, the front-most first, each followed by replies of its tags.
        answers = [reply for tag in tags for reply in by_tag[tag][1:4]]
        pressed = f"dialog {name}\n"
        for number, answer in enumerate(answers):
            step = f"press {number}\n{answer}\n"
            if len((pressed + step).encode()) > MAX_LENGTH:
                break
            pressed += step
        yield pressed


def config():
    templates = json.loads((ROOT / "assets/config/apiconfig.txt").read_text())["api"]
    game = compact(json.loads((ROOT / "assets/config/gameconfig.txt").read_text()))
    for tag, _ in tags():
        own = [template for template in templates if template["key"] == tag]
        yield f"apiconfig {compact({'api': own})}\ngameconfig {game}\n{tag} "
    yield f"apiconfig {compact({'api': templates})}\ngameconfig {game}\n" + "".join(f"{tag} \n" for tag, _ in tags())


def session():
    return written("session.txt")


def gif_frame(left, top, width, height, disposal, transparent=False, flags=0):
    # With a clear code before every pixel, all codes stay one byte long, so that a changed byte is one changed pixel.
    codes = b"".join(bytes([128, pixel % 4]) for pixel in range(width * height)) + bytes([129])
    return (struct.pack("<BBBBHBB", 0x21, 0xF9, 4, disposal << 2 | transparent, 10, 1, 0)
            + struct.pack("<BHHHHB", 0x2C, left, top, width, height, flags)
            + (bytes(range(12)) if flags & 0x80 else b"") + bytes([7, len(codes)]) + codes + b"\0")


def gif():
    own_palette, interlaced = 0x81, 0x40
    screen = b"GIF89a" + struct.pack("<HHBBB", 4, 9, own_palette, 1, 0) + bytes(range(12))
    comment = b"\x21\xfe\2hi\0"
    for disposal in range(4):
        yield (screen + gif_frame(0, 0, 2, 9, disposal, flags=interlaced) + comment + gif_frame(1, 1, 4, 2, disposal, True)
               + gif_frame(0, 0, 4, 3, 3 - disposal, flags=own_palette) + gif_frame(3, 8, 1, 1, 3) + b";")
    yield b"GIF87a" + struct.pack("<HHBBB", 1, 1, 0, 0, 0) + gif_frame(0, 0, 1, 1, 0) + b";"


PAGE = re.compile(r'\{"([^"]*)",\s*"([^"]*)",\s*(?:R"\((.*?)\)"|"((?:[^"\\]|\\.)*)")\}', re.S)
FRAME = re.compile(r'constexpr auto (k\w*Frame) = R"\((.*?)\)";', re.S)


def html():
    """The sandbox's own pages, each in the frame it is served in, and a few that reach what those do not."""
    source = sources("sandbox/web/Pages.cpp")[0]
    frames = dict(FRAME.findall(source))
    plain, linked = source.split("constexpr Page kLinkedPages[]")
    for frame, entries in (("kFrame", plain), ("kLinkedFrame", linked.split("constexpr auto kLinkedFrame")[0])):
        for _, title, long_text, short_text in PAGE.findall(entries):
            page = frames[frame].replace("{title}", title).replace("{text}", long_text or short_text)
            yield page.replace("{{", "{").replace("}}", "}")
    yield from written("pages.txt")


DIALOG_FRAMEWORK = ("src/ui/framework/panes/*.cpp", "src/ui/framework/rows/*.cpp", "src/ui/framework/dialogs/SendMessageDialog.cpp")
GAME_SERVER = ("src/core/events/*.cpp", "src/core/rooms/*", "src/core/notices/*.cpp", "src/games/models/*", "src/games/protocol/*")

# Each fuzzer's seeds, and the sources that read its input.
FUZZERS = {
    "events": (events, GAME_SERVER),
    "frames": (frames, GAME_SERVER),
    "tables": (tables, (*GAME_SERVER, "src/ui/tables/**/*.cpp", "src/ui/framework/seat/*.cpp")),
    "replies": (replies, ("src/webservice/models/*",)),
    "dialogs": (dialogs, ("src/webservice/models/*", "src/ui/wallet/**/*.cpp", "src/ui/social/**/*.cpp",
                          "src/ui/guild/**/*.cpp", "src/ui/framework/rooms/*.cpp", *DIALOG_FRAMEWORK)),
    "config": (config, ("src/webservice/ConfigModels.cpp",)),
    "session": (session, ("src/webservice/models/ProfileModel.cpp", "src/webservice/models/WebReply.cpp")),
    "gif": (gif, ()),
    "html": (html, ()),
}
