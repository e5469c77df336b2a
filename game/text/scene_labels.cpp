/*
 * Gives the fixed labels of the scenes in the script of the text table in use. Callers pass the
 * Simplified wording itself as the key, so a label needs no separate identifier. The script is
 * asked of Localizer at each call; under Simplified the wording comes straight back, and under
 * Traditional it is looked up in a list of pairs.
 */
#include "game/text/scene_labels.h"

#include "engine/core/log.h"
#include "game/text/localizer.h"

// Each pair is the Simplified wording, then the Traditional one. Pairs with equal halves, such as
// 取消, still matter: without them the lookup would log an error.
const std::vector<std::pair<std::string_view, std::string_view>>& sceneLabelTable() {
    // Built at the first call and kept for the process; the views point at string literals, so
    // they stay valid.
    static const std::vector<std::pair<std::string_view, std::string_view>> table = {
        // Shop windows: buttons, column heads, the summary and counter words.
        {"购买", "購買"},
        {"合成", "合成"},
        {"卖出", "賣出"},
        {"修理", "修理"},
        {"装备", "裝備"},
        {"领取", "領取"},
        {"离开", "離開"},
        {"确定", "確定"},
        {"取消", "取消"},
        {"持有", "持有"},
        {"需要", "需要"},
        {"现在", "現在"},
        {"更换", "更換"},
        {"金额", "金額"},
        {"个", "個"},
        {"免费商店", "免費商店"},
        // The shop test room.
        {"武器店", "武器店"},
        {"防具店", "防具店"},
        {"道具店", "道具店"},
        {"合成屋", "合成屋"},
        {"当铺", "當鋪"},
        {"铁匠铺", "鐵匠鋪"},
        {"背包", "背包"},
        {"磨损装备", "磨損裝備"},
        // The mansion's menus.
        {"回复药", "回復藥"},
        {"地下城", "地下城"},
        {"建造", "建造"},
        {"任务", "任務"},
        {"设置", "設置"},
        {"使用回复药吗？", "使用回復藥嗎？"},
        {"使用后", "使用後"},
        {"使用", "使用"},
        {"没有回复药", "沒有回復藥"},
        {"声音", "聲音"},
        {"通知", "通知"},
        {"游戏信息", "遊戲資訊"},
        {"分享截图", "分享截圖"},
        {"看广告回复HP", "看廣告回復HP"},
        {"制作人员", "製作人員"},
        {"公寓与地下城", "公寓與地下城"},
        {"点击开始", "點擊開始"},
        {"支持", "支持"},
        {"升级", "升級"},
        {"移动", "移動"},
        {"这里不能放", "這裡不能放"},
        // The progression's menu stand-ins and the tutorial's panels.
        {"成就", "成就"},
        {"冒险", "冒險"},
        {"欢迎来到公寓！\n你就是这栋公寓的房东", "歡迎來到公寓！\n你就是這棟公寓的房東"},
        {"建造房间、收取房租\n让公寓越来越大吧", "建造房間、收取房租\n讓公寓越來越大吧"},
        {"先看看任务吧\n点一下任务按钮", "先看看任務吧\n點一下任務按鈕"},
        {"点一下建造按钮\n在列表里选普通住宅", "點一下建造按鈕\n在列表裡選普通住宅"},
        {"在空房间点一下放置\n再点确定就开始建造", "在空房間點一下放置\n再點確定就開始建造"},
        {"准备好了就去冒险吧\n点一下地下城按钮", "準備好了就去冒險吧\n點一下地下城按鈕"},
        {"欢迎回来！\n公寓就交给你了", "歡迎回來！\n公寓就交給你了"},
        {"级别提升了！\n能建造的房间变多了", "級別提升了！\n能建造的房間變多了"},
        {"级别提升", "級別提升"},
        // The dungeon select screen and the monster book.
        {"选择地下城", "選擇地下城"},
        {"新的出发点开放了！", "新的出發點開放了！"},
        {"怪物图鉴", "怪物圖鑑"},
        {"掉落物品", "掉落物品"},
        {"返回", "返回"},
        // The tip panel, the full-heal window and the review prompt.
        {"打赏", "打賞"},
        {"打赏后可以去除游戏中的广告", "打賞後可以去除遊戲中的廣告"},
        {"感谢您的支持！\n游戏中的广告已去除", "感謝您的支持！\n遊戲中的廣告已去除"},
        {"恢复购买", "恢復購買"},
        {"关闭", "關閉"},
        {"打赏￥", "打賞￥"},
        {"正在支付……", "正在支付……"},
        {"正在恢复……", "正在恢復……"},
        {"应用内购成功，感谢您的支持", "應用內購成功，感謝您的支持"},
        {"应用内购已恢复", "應用內購已恢復"},
        {"您暂时无法购买这件商品\n请稍后重试。\n", "您暫時無法購買這件商品\n請稍後重試。\n"},
        {"体力已完全恢复！", "體力已完全恢復！"},
        {"去评价", "去評價"},
        {"以后再说", "以後再說"},
    };
    return table;
}

std::string sceneLabel(std::string_view simplified) {
    // This query builds the text table from the device language when none exists, so a label may
    // be asked for before Localizer::Init.
    if (Localizer::TableLanguage() != Localizer::GameLanguage::ChineseTraditional) {
        return std::string(simplified);
    }
    // A linear scan with exact comparison: 卖出 yields 賣出, but a key must also match in punctuation
    // and line breaks, including a trailing one.
    for (const auto& [cn, tw] : sceneLabelTable()) {
        if (cn == simplified) {
            return std::string(tw);
        }
    }
    // Reached only under Traditional, so a label absent from the list goes unlogged under
    // Simplified.
    bk::Log::error("Scene label [" + std::string(simplified) + "] has no Traditional text");
    return std::string(simplified);
}
