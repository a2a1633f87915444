// The form of MainWindow: every unit with its kind, parent, place, flags, design values and the
// handlers its events are bound to, and the pop-up menu tree.
#include "window/main_window_form.h"

namespace {

using platform::gui::Event;
using platform::gui::Form;
using platform::gui::InputMode;
using platform::gui::MenuItem;
using platform::gui::Rgb;
using platform::gui::Tab;
using platform::gui::Unit;
using platform::gui::UnitKind;

// Design colours as red, green and blue values: kPurple frames the help group 分组框3, kDarkRed
// colours the editor's field labels 标签1 and 标签4, kBlue colours the instructions 标签3, the validity
// label 标签10 and its box 编辑框13, and kHintBlue colours the sub-tabs' hint.
constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kDarkRed{128, 0, 0};
constexpr Rgb kBlue{0, 96, 192};
constexpr Rgb kHintBlue{0, 0, 255};
// Both tab strips, 高级选择夹1 and 高级选择夹2, use this font.
const platform::gui::Font kTabFont{"宋体", 12};

// Builds the category view: the main tab strip with ten tabs, the help group on its page 8, the
// sub-tab strip, the item list, the timer and the file dialog used for backups.
std::vector<Unit> CategoryView() {
    // All seven sub-tabs carry this same hint text, each drawn in kHintBlue.
    const std::string refreshHint = "点我刷新内容";
    // currentTab = 8 opens the window on 关于, because tabs count from 0 (推荐 is 0 and VIP is 9);
    // 分组框3 sits on that page through page = 8. The sub-strip gives captions to its first four tabs
    // only, and those match the four leaves under 推荐 in PopupMenuTree. The list has eight columns,
    // double-clicks go to EditItemOnDoubleClick and right-clicks to ShowCategoryPopupMenu. The
    // timer's interval starts at 0, and its Tick event is bound to ReloadAfterImport.
    return {
        {.name = "高级选择夹1",
         .kind = UnitKind::TabStrip,
         .place = {0, 0, 642, 544},
         .tabs = {{"推荐"},
                  {"宝石"},
                  {"法宝"},
                  {"装备"},
                  {"宠物"},
                  {"坐骑"},
                  {"珍奇"},
                  {"时装"},
                  {"关于", "软件说明,请先阅读"},
                  {"VIP", "VIP专属商品"}},
         .currentTab = 8,
         .font = kTabFont,
         .events = {{Event::TabChanged, "RefreshOnMainTabChange"},
                    {Event::TabNotification, "ResetSubTabsOnMainTabEvent"}}},
        {.name = "分组框3",
         .kind = UnitKind::GroupBox,
         .parent = "高级选择夹1",
         .page = 8,
         .place = {2, 24, 638, 518},
         .caption = "软件说明--必看!",
         .colour = kPurple},
        {.name = "标签3",
         .kind = UnitKind::Label,
         .parent = "分组框3",
         .place = {7, 12, 623, 500},
         .text = "1.在右边填写数据库的服务名、库名,信任连接不需要账户和密码.\r\n"
                 "2.点击[连接数据库],连接成功后右边出现编辑面板.\r\n"
                 "3.点击上方的大类和小类标签,读取该分类的商品.\r\n"
                 "4.双击列表中的商品进行修改、删除,或填写物品ID后添加.\r\n\r\n"
                 "备注:程序会在库里添加一个名为[item_shop0]的空库,用来排序商城物品所用.\r\n"
                 "备注:修改商城前请先导出商城备份.",
         .wraps = true,
         .colour = kBlue},
        {.name = "高级选择夹2",
         .kind = UnitKind::TabStrip,
         .place = {2, 23, 640, 518},
         .tabs = {{"新品", refreshHint, kHintBlue},
                  {"特价", refreshHint, kHintBlue},
                  {"热销", refreshHint, kHintBlue},
                  {"礼包", refreshHint, kHintBlue},
                  {"", refreshHint, kHintBlue},
                  {"", refreshHint, kHintBlue},
                  {"", refreshHint, kHintBlue}},
         .currentTab = 0,
         .font = kTabFont,
         .events = {{Event::TabChanged, "RefreshCategoryView"},
                    {Event::TabNotification, "IgnoreSubTabEvent"}}},
        {.name = "超级列表框1",
         .kind = UnitKind::ReportList,
         .place = {1, 46, 640, 515},
         .tabStop = true,
         .columns = {{"ID", 60},
                     {"物品名", 100},
                     {"物品ID", 50},
                     {"数量", 50},
                     {"原价", 50},
                     {"折扣价", 50},
                     {"说明", 700},
                     {"有效期", 50}},
         .events = {{Event::DoubleClick, "EditItemOnDoubleClick"},
                    {Event::RightClick, "ShowCategoryPopupMenu"}}},
        {.name = "时钟1",
         .kind = UnitKind::Timer,
         .interval = 0,
         .events = {{Event::Tick, "ReloadAfterImport"}}},
        {.name = "通用对话框1",
         .kind = UnitKind::FileDialog,
         .filter = "TovrelKelo商城备份文件|*.sql",
         .defaultExtension = "sql",
         .dialogTitle = "TovrelKeloVarnou商城备份"},
    };
}

// Builds the two right-hand groups at x 645: 分组框1 holds the login fields and the connect button,
// and 分组框4 holds the help text. Focus runs through the address (1), the port (2), the account (3),
// the password (4), the database name (5) and then the connect button (6), which is not the order
// the fields appear on screen. The defaults are port 1433, database World, account sa and an empty
// masked password; SetUpConnectionPanel replaces all of them when a settings file exists.
std::vector<Unit> ConnectionPanel() {
    // Both check boxes start ticked, which matches the "1" defaults that SetUpConnectionPanel
    // reads for Trusted and AddressMode. Clicks on 选择框4 go to ApplyServerAddressMode, clicks on
    // 选择框3 go to ApplyTrustedConnectionMode, and the button goes to ConnectDatabase.
    return {
        {.name = "分组框1", .kind = UnitKind::GroupBox, .place = {645, -1, 231, 145}},
        {.name = "标签2",
         .kind = UnitKind::Label,
         .parent = "分组框1",
         .place = {8, 10, 40, 16},
         .text = "服务名"},
        {.name = "编辑框5",
         .kind = UnitKind::EditBox,
         .parent = "分组框1",
         .place = {49, 10, 166, 20},
         .tabStop = true,
         .focusOrder = 1},
        {.name = "标签5",
         .kind = UnitKind::Label,
         .parent = "分组框1",
         .place = {8, 34, 40, 16},
         .text = "端口"},
        {.name = "编辑框6",
         .kind = UnitKind::EditBox,
         .parent = "分组框1",
         .place = {49, 33, 64, 20},
         .tabStop = true,
         .focusOrder = 2,
         .text = "1433"},
        {.name = "选择框4",
         .kind = UnitKind::CheckBox,
         .parent = "分组框1",
         .place = {120, 36, 90, 16},
         .tabStop = true,
         .caption = "机器名 - IP",
         .ticked = true,
         .events = {{Event::Click, "ApplyServerAddressMode"}}},
        {.name = "标签6",
         .kind = UnitKind::Label,
         .parent = "分组框1",
         .place = {8, 58, 50, 16},
         .text = "数据库名"},
        {.name = "编辑框9",
         .kind = UnitKind::EditBox,
         .parent = "分组框1",
         .place = {69, 56, 133, 20},
         .tabStop = true,
         .focusOrder = 5,
         .text = "World"},
        {.name = "标签7",
         .kind = UnitKind::Label,
         .parent = "分组框1",
         .place = {8, 83, 28, 16},
         .text = "账户"},
        {.name = "编辑框7",
         .kind = UnitKind::EditBox,
         .parent = "分组框1",
         .place = {49, 80, 60, 20},
         .tabStop = true,
         .focusOrder = 3,
         .text = "sa"},
        {.name = "标签8",
         .kind = UnitKind::Label,
         .parent = "分组框1",
         .place = {120, 83, 28, 16},
         .text = "密码"},
        {.name = "编辑框8",
         .kind = UnitKind::EditBox,
         .parent = "分组框1",
         .place = {155, 80, 60, 20},
         .tabStop = true,
         .focusOrder = 4,
         .input = InputMode::Masked},
        {.name = "连接数据库",
         .kind = UnitKind::Button,
         .parent = "分组框1",
         .place = {119, 106, 96, 22},
         .tabStop = true,
         .focusOrder = 6,
         .caption = "连接数据库",
         .events = {{Event::Click, "ConnectDatabase"}}},
        {.name = "选择框3",
         .kind = UnitKind::CheckBox,
         .parent = "分组框1",
         .place = {10, 111, 100, 16},
         .tabStop = true,
         .caption = "开启信任连接",
         .ticked = true,
         .events = {{Event::Click, "ApplyTrustedConnectionMode"}}},
        {.name = "分组框4", .kind = UnitKind::GroupBox, .place = {645, 143, 231, 169}},
        {.name = "标签9",
         .kind = UnitKind::Label,
         .parent = "分组框4",
         .place = {11, 9, 216, 150},
         .text = "信任连接:软件和数据库在一台机器上\r\n"
                 "\r\n"
                 "一般只需要在服务名那输入\r\n"
                 "计算机名\\数据库名\r\n"
                 "例如:  SHOPSERVER\\SQLEXPRESS\r\n"
                 "\r\n"
                 "密码连接:这个适合老手.\r\n"
                 "\r\n"
                 "小白可自行百度\r\n"
                 "关键词[mssql2008 1433 端口]",
         .wraps = true},
    };
}

// Builds one edit box of the editor panel. The parent is always 分组框2, tab stop is always on and
// input is always DigitsOnly. The caller gives the focus order, the starting text, an optional
// GotFocus handler and an optional colour, and the defaults let most calls pass only four or five
// arguments.
Unit EditorEditBox(const char* name, platform::gui::Place place, int focusOrder, const char* text,
                   const char* gotFocusHandler = nullptr,
                   std::optional<Rgb> colour = std::nullopt) {
    // The designated initializers follow the declaration order of Unit's fields; the events list
    // starts empty.
    Unit unit{.name = name,
              .kind = UnitKind::EditBox,
              .parent = "分组框2",
              .place = place,
              .tabStop = true,
              .focusOrder = focusOrder,
              .text = text,
              .input = InputMode::DigitsOnly,
              .colour = colour};
    // Only a box given a handler gets a GotFocus binding. 编辑框1 and 编辑框13 pass none, so no handler
    // runs when they gain focus.
    if (gotFocusHandler != nullptr) {
        unit.events.push_back({Event::GotFocus, gotFocusHandler});
    }
    return unit;
}

// Builds the editor group 分组框2. It holds the item ID, quantity, price and discount price boxes
// beside the 修改, 删除 and 添加 buttons, then the validity in seconds, the renumber button, the mode
// boxes, the ID head and tail range, the batch buttons, the ID list, and the export and import
// buttons at the bottom.
std::vector<Unit> EditorPanel() {
    // The group's place overlaps that of the help box 分组框4, and InitializeMainWindow hides it at
    // start. The defaults are quantity 1, price 18888, discount price 188, validity 0 (the label
    // reads permanent), ID head 48965 and ID tail 48992. Of the check boxes, only 选择框1 and 选择框6
    // have click handlers; 选择框5 starts disabled, and 选择框2 and 选择框7 bind nothing. 编辑框12 is the one
    // multi-line, non-digit box: five IDs, each line ending in CRLF including the last, and a
    // double-click goes to ClearIdListOnDoubleClick.
    std::vector<Unit> units{
        {.name = "分组框2", .kind = UnitKind::GroupBox, .place = {646, 137, 232, 564}},
        EditorEditBox("编辑框1", {57, 18, 60, 20}, 7, ""),
        {.name = "修改按钮",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {140, 17, 60, 24},
         .caption = "修改",
         .events = {{Event::Click, "ModifySelectedItem"}}},
        {.name = "标签1",
         .kind = UnitKind::Label,
         .parent = "分组框2",
         .place = {8, 24, 40, 88},
         .text = "物品ID        数量          原价          折扣价",
         .wraps = true,
         .colour = kDarkRed},
        EditorEditBox("编辑框2", {57, 42, 60, 20}, 8, "1", "ClearQuantityOnFocus"),
        {.name = "删除按钮",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {140, 51, 60, 24},
         .caption = "删除",
         .events = {{Event::Click, "DeleteSelectedItem"}}},
        EditorEditBox("编辑框3", {57, 66, 60, 20}, 9, "18888", "ClearPriceOnFocus"),
        {.name = "添加按钮",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {140, 85, 60, 24},
         .caption = "添加",
         .events = {{Event::Click, "AddShopItem"}}},
        EditorEditBox("编辑框4", {57, 91, 60, 20}, 10, "188", "ClearDiscountOnFocus"),
        {.name = "标签10",
         .kind = UnitKind::Label,
         .parent = "分组框2",
         .place = {8, 116, 90, 24},
         .text = "商品有效期(秒)\r\n(0为永久)",
         .wraps = true,
         .colour = kBlue},
        EditorEditBox("编辑框13", {100, 117, 125, 20}, 10, "0", nullptr, kBlue),
        {.name = "排序按钮",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {16, 144, 100, 24},
         .tabStop = true,
         .focusOrder = 11,
         .caption = "重新排序(重要)",
         .events = {{Event::Click, "RenumberOnSortButton"}}},
        {.name = "选择框1",
         .kind = UnitKind::CheckBox,
         .parent = "分组框2",
         .place = {3, 172, 72, 16},
         .caption = "高级模式",
         .events = {{Event::Click, "ApplyAdvancedModeLayout"}}},
        {.name = "选择框2",
         .kind = UnitKind::CheckBox,
         .parent = "分组框2",
         .place = {75, 172, 118, 16},
         .caption = "操作商品后不刷新"},
        EditorEditBox("编辑框10", {40, 192, 60, 20}, 12, "48965", "ClearIdHeadOnFocus"),
        {.name = "标签4",
         .kind = UnitKind::Label,
         .parent = "分组框2",
         .place = {8, 195, 25, 39},
         .text = "ID头      ID尾",
         .wraps = true,
         .colour = kDarkRed},
        {.name = "选择框6",
         .kind = UnitKind::CheckBox,
         .parent = "分组框2",
         .place = {109, 195, 105, 16},
         .caption = "过滤重复商品",
         .ticked = true,
         .events = {{Event::Click, "UpdateFilterDuplicatesCaption"}}},
        EditorEditBox("编辑框11", {40, 216, 60, 20}, 13, "48992", "ClearIdTailOnFocus"),
        {.name = "选择框5",
         .kind = UnitKind::CheckBox,
         .parent = "分组框2",
         .place = {109, 219, 105, 16},
         .disabled = true,
         .caption = "表格批量添加"},
        {.name = "批量添加",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {8, 246, 90, 24},
         .tabStop = true,
         .caption = "批量添加商品",
         .events = {{Event::Click, "BatchAdd"}}},
        {.name = "批量删除",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {109, 246, 110, 24},
         .tabStop = true,
         .caption = "批量删除勾选商品",
         .events = {{Event::Click, "BatchDeleteTicked"}}},
        {.name = "编辑框12",
         .kind = UnitKind::EditBox,
         .parent = "分组框2",
         .place = {10, 280, 112, 270},
         .tabStop = true,
         .text = "46708\r\n46767\r\n46857\r\n46158\r\n46797\r\n",
         .input = InputMode::MultiLine,
         .events = {{Event::DoubleClick, "ClearIdListOnDoubleClick"}}},
        {.name = "选择框7",
         .kind = UnitKind::CheckBox,
         .parent = "分组框2",
         .place = {128, 280, 98, 40},
         .caption = "批量导入前清空小类(限表格)"},
        {.name = "导出商城",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {133, 502, 88, 22},
         .tabStop = true,
         .caption = "导出商城",
         .events = {{Event::Click, "ExportShopBackup"}}},
        {.name = "导入商城",
         .kind = UnitKind::Button,
         .parent = "分组框2",
         .place = {133, 531, 88, 22},
         .tabStop = true,
         .caption = "导入商城",
         .events = {{Event::Click, "ImportShopBackup"}}},
    };
    return units;
}

// The pop-up menu as a flat list in display order. The first number is the depth, and each item's
// children follow it until the next item of equal or lower depth. Only level-2 export items and
// level-3 leaves name a handler. The two entries given false, 更换商品分类 and 导出当前已打勾, name none.
std::vector<MenuItem> PopupMenuTree() {
    // Under 商品分类变更 each level-2 group is a main tab in tab order, with 关于 left out. Its level-3
    // leaves are that tab's sub-categories. CategoryMoveMenuLeaves reads them back by position in
    // this list, so a leaf added or moved here changes which leaves it returns.
    return {
        {0, "更换商品分类", false},
        {1, "数据导出"},
        {2, "导出当前大类全部", true, "ExportMainCategoryBackup"},
        {2, "导出当前小类全部", true, "ExportSubCategoryBackup"},
        {2, "导出当前已打勾", false},
        {1, "商品分类变更"},
        {2, "推荐"},
        {3, "新品", true, "MoveSelectedToNewItems"},
        {3, "特价", true, "MoveSelectedToSpecialOffer"},
        {3, "热销", true, "MoveOrCopySelectedToHotSell"},
        {3, "礼包", true, "MoveSelectedToGiftPacks"},
        {2, "宝石"},
        {3, "宝石商店", true, "MoveSelectedToGemShop"},
        {3, "宝石加工", true, "MoveSelectedToGemCrafting"},
        {2, "法宝"},
        {3, "法宝商店", true, "MoveSelectedToTalismanShop"},
        {3, "法宝合成", true, "MoveSelectedToTalismanFusion"},
        {3, "嵌灵", true, "MoveSelectedToInlaySpirit"},
        {3, "宝灵", true, "MoveSelectedToTreasureSpirit"},
        {3, "器魂", true, "MoveSelectedToArtifactSoul"},
        {2, "装备"},
        {3, "装备制作", true, "MoveSelectedToEquipmentCrafting"},
        {3, "装备强化", true, "MoveSelectedToEquipmentEnhancement"},
        {2, "宠物"},
        {3, "宠物商店", true, "MoveSelectedToPetShop"},
        {3, "宠物技能", true, "MoveSelectedToPetSkills"},
        {3, "宠物百宝", true, "MoveSelectedToPetTreasures"},
        {3, "幻化技能", true, "MoveSelectedToTransformSkills"},
        {2, "坐骑"},
        {3, "坐骑商店", true, "MoveSelectedToMountShop"},
        {3, "坐骑强化", true, "MoveSelectedToMountEnhancement"},
        {2, "珍奇"},
        {3, "南北杂货", true, "MoveSelectedToSundries"},
        {3, "情缘庆典", true, "MoveSelectedToRomanceCelebration"},
        {3, "帮派建设", true, "MoveSelectedToGuildBuilding"},
        {3, "实力药水", true, "MoveSelectedToStrengthPotions"},
        {3, "羽翼", true, "MoveSelectedToWings"},
        {2, "时装"},
        {3, "套装", true, "MoveSelectedToOutfitSets"},
        {3, "头部", true, "MoveSelectedToHeadwear"},
        {3, "衣服", true, "MoveSelectedToClothes"},
        {3, "鞋子", true, "MoveSelectedToShoes"},
        {3, "手套", true, "MoveSelectedToGloves"},
        {3, "饰品", true, "MoveSelectedToAccessories"},
        {3, "背饰", true, "MoveSelectedToBackOrnaments"},
        {2, "VIP"},
        {3, "VIP商品", true, "MoveSelectedToVipItems"},
    };
}

// Puts the window unit first, binding Created to InitializeMainWindow and Destroyed to
// CloseConnectionOnDestroy. It then appends the category view, the connection panel and the editor
// panel, and attaches the menu. Within every list, each parent unit comes before the units that
// name it as parent.
Form BuildMainWindowForm() {
    Form form;
    form.units.push_back({.name = "MainWindow",
                          .kind = UnitKind::Window,
                          .place = {50, 50, 888, 751},
                          .caption = "KeloVarnou商城编辑器  Tovrel☆Quenmi",
                          .events = {{Event::Created, "InitializeMainWindow"},
                                     {Event::Destroyed, "CloseConnectionOnDestroy"}}});
    // Each list is copied whole into form.units. The order inside the braces becomes the order of
    // the units after the window.
    for (auto part : {CategoryView(), ConnectionPanel(), EditorPanel()}) {
        form.units.insert(form.units.end(), part.begin(), part.end());
    }
    // The menu is set only after all units are in place; the units and the menu are separate
    // members of Form.
    form.menu = PopupMenuTree();
    return form;
}

}  // namespace

// Built on the first call into a function-local static, which the language initialises once and
// keeps to program exit. The returned reference therefore stays valid, and so do the MenuItem
// pointers handed out by CategoryMoveMenuLeaves.
const Form& MainWindowForm() {
    static const Form form = BuildMainWindowForm();
    return form;
}

// Walks the menu once in order. Each level-1 item sets the flag to whether its caption is exactly
// 商品分类变更, level-2 items leave the flag alone, and level-3 items are kept while it is set. For
// example, 数据导出 clears the flag and its level-2 exports are never kept. After 商品分类变更 the flag
// stays set to the end of the list, so every leaf from 新品 through VIP商品 is collected: 32 in all.
// Renaming that caption in PopupMenuTree alone would leave the result empty.
std::vector<const MenuItem*> CategoryMoveMenuLeaves() {
    const std::vector<MenuItem>& menu = MainWindowForm().menu;
    std::vector<const MenuItem*> leaves;
    bool underCategoryChange = false;
    for (const MenuItem& item : menu) {
        // The level-0 root 更换商品分类 matches neither branch, so it never changes the flag.
        if (item.level == 1) {
            underCategoryChange = item.caption == "商品分类变更";
        } else if (underCategoryChange && item.level == 3) {
            leaves.push_back(&item);
        }
    }
    return leaves;
}
