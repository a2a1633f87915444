/*
 * Defines the shop's category table as ten main categories, each pointing at a constant array of
 * its sub-categories, and looks a main tab up in it. The array index is the tab of 高级选择夹1, so the
 * order of the entries decides which tab shows which category, whatever their codes. 关于 at index 8
 * has no item type and no sub-categories.
 */
#include "shop/category_table.h"

namespace {

// Each SubType is its main category's item_type plus 1, 2, and so on, in tab order (推荐 1 gives 2
// to 5). VIP alone breaks this rule. The pair (1, 4) of 热销 is the one HotSellFlag tests.
constexpr SubCategory kRecommended[] = {
    {"新品", 2, "新品", "MoveSelectedToNewItems"},
    {"特价", 3, "特价", "MoveSelectedToSpecialOffer"},
    {"热销", 4, "热销", "MoveOrCopySelectedToHotSell"},
    {"礼包", 5, "礼包", "MoveSelectedToGiftPacks"},
};
constexpr SubCategory kGems[] = {
    {"宝石商店", 12, "宝石商店", "MoveSelectedToGemShop"},
    {"宝石加工", 13, "宝石加工", "MoveSelectedToGemCrafting"},
};
constexpr SubCategory kTalismans[] = {
    {"法宝商店", 72, "法宝商店", "MoveSelectedToTalismanShop"},
    {"法宝合成", 73, "法宝合成", "MoveSelectedToTalismanFusion"},
    {"嵌灵", 74, "嵌灵", "MoveSelectedToInlaySpirit"},
    {"宝灵", 75, "宝灵", "MoveSelectedToTreasureSpirit"},
    {"器魂", 76, "器魂", "MoveSelectedToArtifactSoul"},
};
constexpr SubCategory kEquipment[] = {
    {"装备制作", 22, "装备制作", "MoveSelectedToEquipmentCrafting"},
    {"装备强化", 23, "装备强化", "MoveSelectedToEquipmentEnhancement"},
};
constexpr SubCategory kPets[] = {
    {"宠物商店", 32, "宠物商店", "MoveSelectedToPetShop"},
    {"宠物技能", 33, "宠物技能", "MoveSelectedToPetSkills"},
    {"宠物百宝", 34, "宠物百宝", "MoveSelectedToPetTreasures"},
    {"幻化技能", 35, "幻化技能", "MoveSelectedToTransformSkills"},
};
constexpr SubCategory kMounts[] = {
    {"坐骑商店", 42, "坐骑商店", "MoveSelectedToMountShop"},
    {"坐骑强化", 43, "坐骑强化", "MoveSelectedToMountEnhancement"},
};
constexpr SubCategory kRarities[] = {
    {"南北杂货", 52, "南北杂货", "MoveSelectedToSundries"},
    {"情缘庆典", 53, "情缘庆典", "MoveSelectedToRomanceCelebration"},
    {"帮派建设", 54, "帮派建设", "MoveSelectedToGuildBuilding"},
    {"实力药水", 55, "实力药水", "MoveSelectedToStrengthPotions"},
    {"羽翼", 56, "羽翼", "MoveSelectedToWings"},
};
// Seven entries, the most of any main category. SubTabCount, 7, must stay at least this count,
// because RefreshCategoryView enables only that many sub tabs.
constexpr SubCategory kFashion[] = {
    {"套装", 62, "套装", "MoveSelectedToOutfitSets"},
    {"头部", 63, "头部", "MoveSelectedToHeadwear"},
    {"衣服", 64, "衣服", "MoveSelectedToClothes"},
    {"鞋子", 65, "鞋子", "MoveSelectedToShoes"},
    {"手套", 66, "手套", "MoveSelectedToGloves"},
    {"饰品", 67, "饰品", "MoveSelectedToAccessories"},
    {"背饰", 68, "背饰", "MoveSelectedToBackOrnaments"},
};
// VIP's one sub-category carries its main category's code, 81.
constexpr SubCategory kVip[] = {
    {"VIP", 81, "VIP商品", "MoveSelectedToVipItems"},
};

}  // namespace

// Entries are in tab order. 关于 has no ItemType and an empty span, so MainCategoryWithGoods turns
// it away.
const std::array<MainCategory, 10> CategoryTable = {{
    {"推荐", 1, kRecommended},
    {"宝石", 11, kGems},
    {"法宝", 71, kTalismans},
    {"装备", 21, kEquipment},
    {"宠物", 31, kPets},
    {"坐骑", 41, kMounts},
    {"珍奇", 51, kRarities},
    {"时装", 61, kFashion},
    {"关于", std::nullopt, {}},
    {"VIP", 81, kVip},
}};

// Returns nullptr for a tab outside 0..9 (for example -1 or 10) and for 关于, so any non-null result
// has an ItemType that callers can dereference.
const MainCategory* MainCategoryWithGoods(int mainTab) {
    if (mainTab < 0 || mainTab >= static_cast<int>(CategoryTable.size())) {
        return nullptr;
    }
    const MainCategory& main = CategoryTable[mainTab];
    return main.ItemType ? &main : nullptr;
}
