#!/usr/bin/env python3
"""Makes the built-in item catalogue, data/item_catalogue.csv, from the word lists of
catalogue_words.py.

The output is the same on every run: all choices come from one seeded generator that is read
only through random.random(), whose sequence Python keeps stable for a given seed. After
writing (or, with --check, before comparing with the committed file) every figure the program
relies on is verified, and the script fails if one is off.

    python3 data/make_item_catalogue.py          # write data/item_catalogue.csv
    python3 data/make_item_catalogue.py --check  # fail unless the committed file is current
"""

import pathlib
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when the tests run the script

from catalogue_series import Chooser, pick_kind
from catalogue_words import TRADE_NOTES

OUTPUT = pathlib.Path(__file__).resolve().parent / "item_catalogue.csv"
HEADER = "guid,name,describe"
SEED = 20240611

# The figures of the catalogue: id bands (first, last, how many ids), sizes and special lines.
ID_BANDS = [(50, 99, 42), (100, 999, 785), (1000, 9999, 1017), (10000, 65535, 22080)]
ITEM_COUNT = 23924
EMPTY_DESCRIPTIONS = 2719
TOTAL_BYTES = 1463620
LONGEST_NAME = (35, 23)  # bytes, characters
LONGEST_DESCRIPTION = (267, 147)
LONGEST_LINE = 286
# Ordinary lines stay below the longest ones, so that each longest value occurs exactly once.
NAME_LIMIT = (34, 22)
DESCRIPTION_LIMIT = (240, 146)

# The hand-written lines: the longest name, the longest description (and so the longest line,
# with a five-digit id and a name of 12 bytes), the quoted description and the one that
# begins with a blank. Each replaces the generated item at the given position.
SPECIAL_ITEMS = {
    4321: ("周年庆典天罡战魂至尊礼包(Lv.90-120)",
           "周年庆典期间限量出售的至尊礼包。打开后可获得九转还魂丹x20、8级红宝石x2、"
           "天罡战魂套装图谱x1与坐骑进阶丹x10。"),
    17777: ("天罡至尊宝箱",
            "随机获得以下物品之一：天罡战魂剑、天罡战魂甲、天罡战魂冠、天罡战魂靴、天罡战魂佩、"
            "天罡战魂戒。另有机会获得坐骑烈焰麒麟(永久)与羽翼炽炎之翼(永久)。每个角色每日限开启"
            "10次；背包空间不足5格时无法开启。开启所得物品均为绑定状态，不可交易。"
            "活动时间：2024-01-01至2024-12-31。"),
    9876: ("称号卡·独步江湖", '"使用后获得称号""独步江湖""，有效期30天。"'),
    20202: ("侠客令", " 可在长安城侠客盟总管处兑换一次门派奇遇任务。"),
}


def make_ids(rng):
    """The ids of every band, in runs of consecutive ids with gaps between them."""
    ids = []
    for first, last, count in ID_BANDS:
        span = last - first + 1
        runs = max(1, round(count / (4 if span < 1000 else 12)))
        cuts = rng.distinct(1, count - 1, runs - 1)
        lengths = [b - a for a, b in zip([0] + cuts, cuts + [count])]
        # The catalogue starts with id 50 and ends with 65535: no gap before or after.
        inner = sorted(rng.between(0, span - count) for _ in range(runs - 1))
        gaps = [b - a for a, b in zip([0] + inner, inner + [span - count])]
        if first == 50:
            gaps = [0] + gaps[1:-1] + [gaps[0] + gaps[-1]]
        if last == 65535:
            gaps = [gaps[0] + gaps[-1]] + gaps[1:-1] + [0]
        position = first
        for gap, length in zip(gaps, lengths):
            position += gap
            ids.extend(range(position, position + length))
            position += length
    return ids


def within(text, limit):
    return len(text.encode("gbk")) <= limit[0] and len(text) <= limit[1]


def make_items(rng, ids):
    """(id, name, sentences of the description), in id order."""
    items = []
    pending = []
    for item_id in ids:
        if not pending:
            make, longest = pick_kind(rng, len(str(item_id)) - 2)
            pending = make(rng, rng.between(1, longest))
        name, sentences = pending.pop(0)
        if not within(name, NAME_LIMIT):
            name = name.split("(")[0]
        while sentences and not within("".join(sentences), DESCRIPTION_LIMIT):
            sentences.pop()
        items.append([item_id, name, sentences])
    return items


def empty_some_descriptions(rng, items):
    """Removes the descriptions of EMPTY_DESCRIPTIONS items, mostly task items and sundries."""
    plain = ("任务物品。", "交给", "一件不起眼", "帮派建设")
    weighted = []
    for index, (_, _, sentences) in enumerate(items):
        if index in SPECIAL_ITEMS:
            continue
        weight = 4 if sentences and sentences[0].startswith(plain) else 1
        weighted.append((rng.below(1000000) // weight, index))
    for _, index in sorted(weighted)[:EMPTY_DESCRIPTIONS]:
        items[index][2] = []


def line_bytes(item):
    item_id, name, sentences = item
    return len(f"{item_id},{name},{''.join(sentences)}\r\n".encode("gbk"))


def note_pattern(template):
    """A regular expression for the sentences that the template gives."""
    parts = re.split(r"(\{\w+\})", template)
    return "".join(".+" if part.startswith("{") else re.escape(part) for part in parts)


def fit_total_size(rng, items):
    """Adds sentences to descriptions until the file has exactly TOTAL_BYTES bytes."""
    gap = TOTAL_BYTES - len(HEADER) - 2 - sum(line_bytes(item) for item in items)
    if gap < 45:
        raise SystemExit(f"the items leave {gap} bytes to fill, fewer than 45: shorten them")
    # Descriptions without a note on trading get one, until 45 to 120 bytes are left.
    trade_note = re.compile("|".join(note_pattern(note) for note in TRADE_NOTES))
    order = rng.shuffled(i for i, (_, _, sentences) in enumerate(items)
                         if sentences and i not in SPECIAL_ITEMS
                         and not any(trade_note.fullmatch(s) for s in sentences))
    position = 0
    while gap > 120:
        sentences = items[order[position]][2]
        position += 1
        note = rng.fill(rng.pick(TRADE_NOTES))
        if within("".join(sentences) + note, DESCRIPTION_LIMIT):
            sentences.append(note)
            gap -= len(note.encode("gbk"))
    # The last 45 to 120 bytes: shop buy-back prices of 15 to 20 bytes each (1 to 6 digits).
    count = (gap + 19) // 20
    while count:
        sentences = items[order[position]][2]
        position += 1
        digits = gap // count - 14
        price = "商店回收价%d文。" % (10 ** (digits - 1) + rng.below(9 * 10 ** (digits - 1)))
        if within("".join(sentences) + price, DESCRIPTION_LIMIT):
            sentences.append(price)
            gap -= digits + 14
            count -= 1


def apply_special_items(items):
    for index, (name, description) in SPECIAL_ITEMS.items():
        items[index][1] = name
        items[index][2] = [description]


def render(items):
    lines = [HEADER] + [f"{i},{name},{''.join(sentences)}" for i, name, sentences in items]
    return "".join(line + "\r\n" for line in lines).encode("gbk")


def verify(data):
    """Every figure of the catalogue; returns the list of those that are off."""
    faults = []

    def expect(what, actual, wanted):
        if actual != wanted:
            faults.append(f"{what}: {actual!r}, wanted {wanted!r}")

    expect("size", len(data), TOTAL_BYTES)
    expect("zero bytes", data.count(b"\0"), 0)
    expect("byte-order mark", data.startswith((b"\xef\xbb\xbf", b"\xff\xfe", b"\xfe\xff")), False)
    expect("ends with CR LF", data.endswith(b"\r\n"), True)
    lines = data[:-2].split(b"\r\n")
    expect("bare CR or LF", sum(line.count(b"\r") + line.count(b"\n") for line in lines), 0)
    expect("lines", len(lines), ITEM_COUNT + 1)
    expect("header", lines[0], HEADER.encode())
    fields = [line.split(b",") for line in lines[1:]]
    expect("lines without exactly 3 fields", sum(len(f) != 3 for f in fields), 0)
    fields = [f for f in fields if len(f) == 3]
    ids = [f[0].decode("ascii", "replace") for f in fields]
    expect("ids not decimal without leading zero",
           [i for i in ids if not i.isdigit() or i.startswith("0")], [])
    numbers = [int(i) for i in ids if i.isdigit()]
    expect("first and last id", (numbers[0], numbers[-1]), (50, 65535))
    expect("ids strictly ascending", all(a < b for a, b in zip(numbers, numbers[1:])), True)
    expect("ids by digits", [sum(len(i) == d for i in ids) for d in (2, 3, 4, 5)],
           [count for _, _, count in ID_BANDS])
    try:
        names = [f[1].decode("gbk") for f in fields]
        descriptions = [f[2].decode("gbk") for f in fields]
    except UnicodeDecodeError as error:
        return faults + [f"not GBK: {error}"]
    expect("empty descriptions", sum(d == "" for d in descriptions), EMPTY_DESCRIPTIONS)
    expect("empty names", sum(n == "" for n in names), 0)
    expect("longest name", max(len(f[1]) for f in fields), LONGEST_NAME[0])
    expect("most characters of a name", max(len(n) for n in names), LONGEST_NAME[1])
    expect("longest description", max(len(f[2]) for f in fields), LONGEST_DESCRIPTION[0])
    expect("most characters of a description", max(len(d) for d in descriptions),
           LONGEST_DESCRIPTION[1])
    expect("longest line", max(len(line) for line in lines), LONGEST_LINE)
    quoted = [d for d in descriptions if '"' in d]
    expect("descriptions with double quotes", len(quoted), 1)
    expect("quoted description form",
           all(d[0] == d[-1] == '"' and '""' in d[1:-1] for d in quoted), True)
    expect("descriptions beginning with a blank", sum(d.startswith(" ") for d in descriptions), 1)
    return faults


def generate():
    rng = Chooser(SEED)
    items = make_items(rng, make_ids(rng))
    if len(items) != ITEM_COUNT:
        raise SystemExit(f"{len(items)} items, wanted {ITEM_COUNT}")
    apply_special_items(items)
    empty_some_descriptions(rng, items)
    fit_total_size(rng, items)
    return render(items)


def main():
    data = generate()
    faults = verify(data)
    if "--check" in sys.argv[1:]:
        if not OUTPUT.exists() or OUTPUT.read_bytes() != data:
            faults.append(f"{OUTPUT.name} differs from what the script makes: run it again")
    else:
        OUTPUT.write_bytes(data)
    for fault in faults:
        print(f"item catalogue: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
