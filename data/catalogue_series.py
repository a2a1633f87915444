"""Series of related items (a potion in its grades, a gem in its levels, a set of equipment, ...)
from which the built-in item catalogue is made. Every series maker takes the chooser and the
number of items wanted and returns up to that many (name, sentences of the description).
"""

import random

from catalogue_words import *  # noqa: F401,F403 (the word lists)


class Chooser:
    """Deterministic choices, all drawn from random.random() of one seeded generator."""

    def __init__(self, seed):
        self._random = random.Random(seed)

    def below(self, n):
        return int(self._random.random() * n)

    def between(self, low, high):
        return low + self.below(high - low + 1)

    def step(self, low, high, step):
        return self.between(low // step, high // step) * step

    def pick(self, items):
        return items[self.below(len(items))]

    def chance(self, p):
        return self._random.random() < p

    def shuffled(self, items):
        items = list(items)
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]
        return items

    def distinct(self, low, high, k):
        """k distinct whole numbers of low..high, ascending."""
        chosen = set()
        while len(chosen) < k:
            chosen.add(self.between(low, high))
        return sorted(chosen)

    def fill(self, template, **fixed):
        """The template with its fields given or chosen in the order they appear."""
        makers = {
            "stack": lambda: self.pick([10, 20, 50, 99, 100, 200, 999]),
            "small": lambda: self.between(2, 9), "n": lambda: self.between(5, 99),
            "big": lambda: self.step(500, 50000, 500), "heal": lambda: self.step(100, 3000, 50),
            "durability": lambda: self.step(100, 1000, 50),
            "hours": lambda: self.pick([1, 2, 4, 8, 12, 24]),
            "minutes": lambda: self.pick([10, 30, 60, 120]), "days": lambda: self.pick([3, 7, 15]),
            "seconds": lambda: self.between(3, 60), "percent": lambda: self.step(5, 50, 5),
            "level": lambda: self.step(10, 100, 10), "city": lambda: self.pick(CITIES),
            "npc": lambda: self.pick(NPCS), "deity": lambda: self.pick(DEITIES),
            "school": lambda: self.pick(SCHOOLS), "attr": lambda: self.pick(ATTRIBUTES),
            "slot": lambda: self.pick(SLOTS), "theme": lambda: self.pick(FASHION_THEMES),
        }

        class Fields(dict):
            def __missing__(self, key):
                self[key] = makers[key]()
                return self[key]

        return template.format_map(Fields(fixed))

    def maybe(self, p, templates, **fixed):
        """One filled sentence of the templates with probability p, else none."""
        return [self.fill(self.pick(templates), **fixed)] if self.chance(p) else []


def supply(rng, effects):
    """A consumable of pets, mounts or treasures, with its grade, and its effect."""
    name = rng.pick(list(effects))
    bound = "(绑定)" if rng.chance(0.2) else ""
    return rng.pick(SUPPLY_GRADES) + name + bound, [rng.fill(effects[name])]


def potion_series(rng, length):
    base = rng.pick(POTION_MAKERS) + rng.pick(POTIONS)
    grades = POTION_GRADES[:length] if length > 1 else [""]
    bound = "(绑定)" if rng.chance(0.15) else ""
    effect = rng.pick(POTION_EFFECTS)
    heal = rng.step(100, 1000, 50)
    items = []
    for rank, grade in enumerate(grades, 1):
        amount = heal * rank * rank
        sentences = [rng.fill(effect, heal=amount, half=amount // 2)]
        sentences += rng.maybe(0.5, POTION_NOTES)
        items.append((grade + base + bound, sentences))
    return items


def charm_series(rng, length):
    items = []
    for name in rng.shuffled(CHARMS)[:length]:
        hours = rng.pick([1, 2, 4, 8, 24])
        term = f"({hours}小时)" if "{hours}" in CHARMS[name] else ""
        sentences = [rng.fill(CHARMS[name], hours=hours)] + rng.maybe(0.4, CHARM_NOTES)
        items.append((name + term, sentences))
    return items


def gem_series(rng, length):
    gem = rng.pick(GEM_QUALITIES) + rng.pick(GEMS)
    attribute = rng.pick(ATTRIBUTES)
    use = f"({attribute})" if rng.chance(0.5) else ""
    slot = rng.pick(SLOTS)
    factor = rng.between(4, 12)
    first = rng.between(1, 3)
    items = []
    for level in range(first, first + min(length, 12)):
        sentences = [f"镶嵌在{slot}上可增加{attribute}{level * factor}点。"]
        sentences += rng.maybe(0.7, [f"{rng.between(2, 5)}颗{level}级{gem}可合成一颗{level + 1}级{gem}。",
                                     f"镶嵌需要装备等级达到{level * 10}级。",
                                     "可使用宝石摘除符将其完好取下。"])
        items.append((f"{level}级{gem}{use}", sentences))
    if rng.chance(0.3):
        tool = rng.pick(list(GEM_TOOLS))
        items.append((tool, [rng.fill(GEM_TOOLS[tool])]))
    return items


def equipment_series(rng, length):
    prefix = rng.pick(EPITHETS) if rng.chance(0.6) else rng.pick(MATERIALS)
    quality = rng.pick(QUALITIES) if rng.chance(0.3) else ""
    school = rng.pick(SCHOOLS)
    level = rng.step(10, 120, 10)
    items = []
    for piece in [rng.pick(WEAPONS)] + rng.shuffled(ARMOUR)[:length - 1]:
        sentences = [f"等级需求：{level}级。{rng.pick(ATTRIBUTES)}+{level * rng.between(2, 9)}。"]
        if piece in WEAPONS and rng.chance(0.5):
            sentences.append(f"{school}弟子专用。")
        sentences += rng.maybe(0.4, EQUIPMENT_NOTES + [f"集齐{prefix}套装可激活套装属性。"])
        sentences += rng.maybe(0.2, LORE)
        items.append((quality + prefix + piece, sentences))
    return items


def forging_series(rng, length):
    name = rng.pick(list(FORGING))
    slot = rng.pick(SLOTS)
    kind = rng.pick(FORGING_TIERS) + rng.pick(FORGING_TARGETS) + name
    items = []
    for level in range(1, min(length, 10) + 1):
        sentences = [rng.fill(FORGING[name], limit=level * 10, slot=slot, percent=level * 5)]
        sentences += rng.maybe(0.3, ["可在{city}铁匠处使用。", "可叠加{stack}个。"])
        items.append((f"{level}级{kind}" if length > 1 else kind, sentences))
    return items


def pet_series(rng, length):
    items = []
    for _ in range(length):
        kind = rng.below(3)
        if kind == 0:
            animal = rng.pick(PET_COLOURS) + rng.pick(ANIMALS)
            name = rng.pick(["宠物蛋:", "", ""]) + rng.pick(PET_PREFIXES) + animal
            sentences = [f"使用后可获得宠物{animal}，携带等级{rng.step(0, 100, 5)}级。"]
            if rng.chance(0.6):
                first, second = rng.shuffled(PET_SKILLS)[:2]
                sentences.append(f"成长率{rng.between(1000, 1300) / 1000:.3f}，"
                                 f"自带技能：{first}、{second}。")
        elif kind == 1:
            skill = rng.pick(PET_SKILLS)
            name = rng.pick(["宠物技能书·", "魔兽要诀·", "高级魔兽要诀·"]) + skill
            sentences = [f"使宠物学会技能“{skill}”。"]
            sentences += rng.maybe(0.7, ["有一定几率覆盖宠物已有的技能。", "宠物技能格已满时无法使用。",
                                         "对神兽同样有效。"])
        else:
            name, sentences = supply(rng, PET_ITEMS)
        items.append((name, sentences))
    return items


def mount_series(rng, length):
    items = []
    for _ in range(length):
        if rng.chance(0.5):
            mount = rng.pick(MOUNT_KINDS) + rng.pick(MOUNTS)
            name = rng.pick(["坐骑·", "", ""]) + mount + rng.pick(MOUNT_TERMS)
            sentences = [f"使用后获得坐骑{mount}，骑乘时移动速度提高{rng.step(10, 100, 10)}%。"]
            sentences += rng.maybe(0.5, ["角色等级达到{level}级方可骑乘。",
                                         "可在坐骑界面进行进阶与强化。", "可载一名乘客。"])
        else:
            name, sentences = supply(rng, MOUNT_ITEMS)
        items.append((name, sentences))
    return items


def fashion_series(rng, length):
    theme = rng.pick(FASHION_THEMES)
    parts = rng.pick(FASHION_PARTS)
    term = rng.pick(FASHION_TERMS)
    lasting = {"(7天)": "7天", "(30天)": "30天"}.get(term, "永久")
    items = []
    for part in parts[:length]:
        sentences = [rng.fill(rng.pick(["穿戴后改变角色外观，{attr}+{n}。",
                                        f"精美的{part}，让你在人群中格外醒目。"]))]
        sentences += rng.maybe(0.3, [f"有效期{lasting}。"])
        sentences += rng.maybe(0.4, FASHION_NOTES, theme=theme)
        items.append((theme + rng.pick(["", "", "·"]) + part + term, sentences))
    return items


def wing_series(rng, length):
    wing = rng.pick(WINGS) + rng.pick(["之翼", "羽翼", "双翼"])
    factor = rng.between(3, 9)
    items = []
    for stars in range(1, min(length, 9) + 1):
        sentences = [f"装备后全属性+{stars * factor}，背后展开一对{wing}。"]
        sentences += rng.maybe(0.5, ["可使用羽翼精华提升星级。", "飞行时速度提高{percent}%。"] + LORE)
        items.append((f"{stars}星{wing}" if length > 1 else wing, sentences))
    return items


def treasure_series(rng, length):
    treasure = rng.pick(TREASURE_GRADES) + rng.pick(TREASURES)
    attribute = rng.pick(ATTRIBUTES)
    factor = rng.between(10, 40)
    items = []
    for stage in range(1, min(length, 9) + 1):
        sentences = [f"法宝“{treasure}”，{attribute}+{stage * factor}。"]
        sentences += rng.maybe(0.5, [f"可使用法宝合成符升至{stage + 1}阶。", "可嵌入器魂与宝灵。"] + LORE)
        items.append((f"{treasure}({stage}阶)" if length > 1 else treasure, sentences))
    if rng.chance(0.3):
        items.append(supply(rng, TREASURE_ITEMS))
    return items


def content_name(rng):
    makers = [lambda: rng.pick(POTION_GRADES) + rng.pick(POTIONS),
              lambda: f"{rng.between(1, 8)}级{rng.pick(GEMS)}", lambda: rng.pick(list(CHARMS)),
              lambda: rng.pick(list(FORGING)), lambda: rng.pick(list(PET_ITEMS)),
              lambda: rng.pick(list(MOUNT_ITEMS)), lambda: rng.pick(list(TREASURE_ITEMS)),
              lambda: rng.pick(list(SUNDRIES))]
    return rng.pick(makers)()


def pack_series(rng, length):
    occasion = rng.pick(OCCASIONS)
    pack = rng.pick(PACK_THEMES) + rng.pick(PACKS)
    items = []
    for index in range(1, length + 1):
        names = list(dict.fromkeys(content_name(rng) for _ in range(rng.between(2, 6))))
        contents = "、".join(f"{name}x{rng.pick([1, 2, 3, 5, 10, 20])}" for name in names)
        sentences = [f"打开后可获得：{contents}。"]
        sentences += rng.maybe(0.5, PACK_NOTES, level=index * 10, occasion=occasion)
        items.append((occasion + pack + (f"(Lv.{index * 10})" if length > 1 else ""), sentences))
    return items


def sundry_series(rng, length):
    items = []
    for name in rng.shuffled(SUNDRIES)[:length]:
        items.append((name, [rng.fill(SUNDRIES[name])]))
    return items


def material_series(rng, length):
    material = rng.pick(RAW_MATERIALS)
    first = rng.between(1, 3)
    return [(f"{level}级{material}", [rng.fill(rng.pick(RAW_USES), level=level * 10)])
            for level in range(first, first + length)]


def tonic_series(rng, length):
    tonic = rng.pick(TONICS)
    form = rng.pick(TONIC_FORMS)
    factor = rng.between(5, 20)
    minutes = rng.pick([10, 30, 60, 120])
    items = []
    for rank in range(1, min(length, 5) + 1):
        sentences = [f"使用后{minutes}分钟内{tonic}+{rank * factor}。"]
        sentences += rng.maybe(0.4, ["死亡后效果消失。", "与其他实力药水的效果可以叠加。"])
        items.append((f"{POTION_GRADES[rank - 1]}{tonic}{form}", sentences))
    return items


def vip_series(rng, length):
    if rng.chance(0.2):
        return [(name, [VIP_CARDS[name]]) for name in rng.shuffled(VIP_CARDS)[:length]]
    reward = rng.pick(list(VIP_REWARDS))
    first = rng.between(1, 6)
    return [(f"VIP{k}{reward}", [rng.fill(VIP_REWARDS[reward], k=k)])
            for k in range(first, first + length)]


def task_series(rng, length):
    items = []
    for _ in range(length):
        owner = rng.pick([rng.pick(CITIES), rng.pick(SCHOOLS),
                          rng.pick(SURNAMES) + rng.pick(TITLES) + "的", ""])
        name = owner + rng.pick(TASK_ITEMS)
        items.append((name, [rng.fill(rng.pick(TASK_NOTES))]))
    return items


def manual_series(rng, length):
    school = rng.pick(SCHOOLS)
    move = rng.pick(MOVES)
    items = []
    for volume in VOLUMES[:length] if length > 1 else [rng.pick(VOLUMES)]:
        effect = rng.fill(rng.pick(MANUAL_EFFECTS), school=school, move=move)
        items.append((f"{school}秘籍·{move}{volume}", [effect] + rng.maybe(0.3, ["阅读后消失。"])))
    return items


def voucher_series(rng, length):
    name, effect = rng.pick(VOUCHERS)
    first = rng.below(len(AMOUNTS) - length + 1)
    return [(name.format(amount=amount), [effect.format(amount=amount)])
            for amount in AMOUNTS[first:first + length]]


# Each maker, its weight in the ids of two, three, four and five digits, and its longest series.
KINDS = [
    (potion_series, (6, 5, 2, 2), 5), (charm_series, (5, 4, 2, 1), 3),
    (gem_series, (0, 2, 3, 3), 12), (equipment_series, (0, 1, 3, 5), 7),
    (forging_series, (0, 1, 3, 2), 10), (pet_series, (0, 1, 2, 3), 4),
    (mount_series, (0, 0, 1, 2), 3), (fashion_series, (0, 0, 1, 4), 7),
    (wing_series, (0, 0, 1, 1), 5), (treasure_series, (0, 0, 1, 2), 9),
    (pack_series, (1, 1, 1, 3), 6), (sundry_series, (3, 3, 1, 1), 3),
    (material_series, (1, 1, 1, 1), 8), (tonic_series, (0, 1, 1, 1), 5),
    (vip_series, (0, 0, 0, 1), 4), (task_series, (2, 2, 2, 2), 3),
    (manual_series, (0, 1, 2, 2), 5), (voucher_series, (1, 1, 1, 1), 6),
]


def pick_kind(rng, band):
    """A series maker and its longest series for an id band (0: two digits ... 3: five)."""
    roll = rng.below(sum(weights[band] for _, weights, _ in KINDS))
    for make, weights, longest in KINDS:
        roll -= weights[band]
        if roll < 0:
            return make, longest
    raise AssertionError("weights do not add up")
