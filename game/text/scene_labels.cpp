#include "game/text/scene_labels.h"

#include "engine/core/log.h"
#include "game/text/localizer.h"

const std::vector<std::pair<std::string_view, std::string_view>>& sceneLabelTable() {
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
    };
    return table;
}

std::string sceneLabel(std::string_view simplified) {
    if (Localizer::TableLanguage() != Localizer::GameLanguage::ChineseTraditional) {
        return std::string(simplified);
    }
    for (const auto& [cn, tw] : sceneLabelTable()) {
        if (cn == simplified) {
            return std::string(tw);
        }
    }
    bk::Log::error("Scene label [" + std::string(simplified) + "] has no Traditional text");
    return std::string(simplified);
}
