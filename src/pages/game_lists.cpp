/*
 * Builds the catalogue: eight fixed lists of GameInfo, one per GameType, plus the table of twenty
 * packaged web games. Each entry pairs a title with a factory that creates its game screen only
 * when called. Every list is a function-local static, built on its first call and returned by
 * reference for the rest of the program, so callers may keep those references. Native entries
 * construct their widget class directly. The web entries of lists six to eight go through webList
 * and webGame, which look each game up by index in webGameEntries and pass its path and
 * instructions to a WebGameWidget. The factories create widgets with no parent, and the game page
 * that calls one reparents the result.
 */
#include "pages/game_lists.h"

#include "games/binocular_vision/merge_view/animal_bound/animal_bound_widget.h"
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_widget.h"
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_widget.h"
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_widget.h"
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_widget.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_widget.h"
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_widget.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_widget.h"
#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_widget.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_widget.h"
#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_widget.h"
#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_widget.h"
#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_widget.h"
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_widget.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_widget.h"
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_widget.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_widget.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_widget.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_widget.h"
#include "games/binocular_vision/stereoscopic_view/link_game/link_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_widget.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_widget.h"
#include "games/fine_stimulation/game1/game1_widget.h"
#include "games/fine_stimulation/game2/game2_widget.h"
#include "games/fine_stimulation/jump_chess/jump_chess_widget.h"
#include "games/fine_stimulation/memory_match/memory_match_widget.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_widget.h"
#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"
#include "games/visual_skills/animal_link/animal_link_widget.h"
#include "games/visual_skills/puzzle/puzzle_widget.h"
#include "games/visual_skills/ufo_shooting/ufo_shooting_widget.h"
#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"
#include "games/visual_skills/letter_search/letter_search_widget.h"
#include "games/visual_skills/schulte_table/schulte_table_widget.h"
#include "games/visual_skills/hat_shuffle/hat_shuffle_widget.h"
#include "games/visual_skills/partial_perception/partial_perception_widget.h"
#include "games/visual_skills/spot_difference/spot_difference_widget.h"
#include "games/web_game/web_game_widget.h"

namespace {

// Both raster modes share one widget class. The mode goes to the widget's constructor and is also
// kept in the second field of the GameScreen, where every other entry in this file leaves
// std::nullopt.
GameScreen stimulate(stimulate_raster::StimulateMode mode)
{
    // The lambda captures the mode by value, so each of the two entries keeps its own mode for
    // every screen it creates later.
    return {[mode] { return new stimulate_raster::StimulateWidget({}, mode); }, mode};
}

// Resolves a catalogue index into webGameEntries once, while the owning list is being built, not
// each time a screen opens.
GameScreen webGame(int entry)
{
    // at() throws std::out_of_range for an index past the twenty entries, and a negative int
    // converted to size_t becomes huge and throws the same way. For example, webGame(19) reads the
    // last entry, while webGame(20) throws during the list's static initialization, so that list
    // is not initialized and the next call tries again.
    const WebGameEntry& web = webGameEntries().at(size_t(entry));
    // The entry is captured by value, so the factory carries its own path and instructions and no
    // longer refers to the table's element.
    return {[web] { return new web_game::WebGameWidget(web.gamePath, web.instructions); }, std::nullopt};
}

// Turns (title, index) pairs into GameInfo entries of a single type, keeping the pairs' order. The
// titles are narrow literals decoded with fromUtf8, so they must be stored as UTF-8 in the source.
// An empty initializer list yields an empty vector.
std::vector<GameInfo> webList(GameType type, std::initializer_list<std::pair<const char*, int>> entries)
{
    std::vector<GameInfo> list;
    for (const auto& [name, entry] : entries)
        list.push_back({type, QString::fromUtf8(name), webGame(entry)});
    return list;
}

} // namespace

// Seven entries, built from the initializer list on the first call; C++ makes that first
// initialization thread-safe. The last two entries are the same raster widget, in mode a and mode
// b.
const std::vector<GameInfo>& gameList1()
{
    static const std::vector<GameInfo> list{
        {GameType::type1, QStringLiteral("精细描点"), {[] { return new game1::Game1Widget; }, std::nullopt}},
        {GameType::type1, QStringLiteral("连线"), {[] { return new game2::Game2Widget; }, std::nullopt}},
        {GameType::type1, QStringLiteral("记忆找相同"), {[] { return new memory_match::MemoryMatchWidget; }, std::nullopt}},
        {GameType::type1, QStringLiteral("穿钢丝"), {[] { return new wire_thread::WireThreadWidget; }, std::nullopt}},
        {GameType::type1, QStringLiteral("智力棋"), {[] { return new jump_chess::JumpChessWidget; }, std::nullopt}},
        {GameType::type1, QStringLiteral("刺激模式A"), stimulate(stimulate_raster::StimulateMode::a)},
        {GameType::type1, QStringLiteral("刺激模式B"), stimulate(stimulate_raster::StimulateMode::b)},
    };
    return list;
}

// Nine entries, each creating a different widget class with no mode attached.
const std::vector<GameInfo>& gameList2()
{
    static const std::vector<GameInfo> list{
        {GameType::type2, QStringLiteral("视觉辨别 — 找差异"),
         {[] { return new spot_difference::SpotDifferenceWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("视觉认知 - 局部感知"),
         {[] { return new partial_perception::PartialPerceptionWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("视觉追随 - 帽子移动"),
         {[] { return new hat_shuffle::HatShuffleWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("视觉广度 — 舒尔特表"), {[] { return new schulte_table::SchulteTableWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("视觉辨别 - 找字母"), {[] { return new letter_search::LetterSearchWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("手眼协调 — 管道"), {[] { return new hand_eye::pipe::PipeWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("视觉认知 — 连连看"),
         {[] { return new animal_link::AnimalLinkWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("手眼协调 - 飞碟射击"),
         {[] { return new ufo_shooting::UfoShootingWidget; }, std::nullopt}},
        {GameType::type2, QStringLiteral("视觉思维 — 拼图"), {[] { return new puzzle::PuzzleWidget; }, std::nullopt}},
    };
    return list;
}

// Ten entries of type3, each constructing its own widget class with default arguments.
const std::vector<GameInfo>& gameList3()
{
    static const std::vector<GameInfo> list{
        {GameType::type3, QStringLiteral("舒尔特表"), {[] { return new schulte_grid::SchulteGridWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("找差异"),
         {[] { return new find_difference::FindDifferenceWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("反弹球"), {[] { return new bounce_ball::BounceBallSVWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("框套动物"), {[] { return new animal_frame::AnimalFrameWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("对点连线"), {[] { return new connect_dots_sv::ConnectDotsWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("射气球"), {[] { return new shoot_balloon_sv::ShootBalloonWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("接蘑菇"), {[] { return new cat_fish::CatFishWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("抢救蜜蜂"), {[] { return new save_bee_sv::SaveBeeWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("小鸭扑字母"), {[] { return new duck_balloon::DuckBalloonWidget; }, std::nullopt}},
        {GameType::type3, QStringLiteral("滑雪"), {[] { return new ski_game::SkiGameWidget; }, std::nullopt}},
    };
    return list;
}

// Eight entries. The last two create the same FrameMergeWidget class and differ only in the
// boolean passed to its constructor, so they open different screens from one class.
const std::vector<GameInfo>& gameList4()
{
    static const std::vector<GameInfo> list{
        {GameType::type4, QStringLiteral("线条融合"), {[] { return new line_fusion::LineFusionWidget; }, std::nullopt}},
        {GameType::type4, QStringLiteral("随机点融合"), {[] { return new shape_fusion::ShapeFusionWidget; }, std::nullopt}},
        {GameType::type4, QStringLiteral("随机点交替闪烁"), {[] { return new flash_dot::FlashDotWidget; }, std::nullopt}},
        {GameType::type4, QStringLiteral("融合找相同"), {[] { return new animal_bound::AnimalBoundWidget; }, std::nullopt}},
        {GameType::type4, QStringLiteral("随机点融合（E字方向）"),
         {[] { return new e_direction_merge::EDirectionMergeWidget; }, std::nullopt}},
        {GameType::type4, QStringLiteral("随机点融合（苹果香蕉）"),
         {[] { return new shape_merge::ShapeMergeWidget; }, std::nullopt}},
        {GameType::type4, QStringLiteral("随机点框图提示"),
         {[] { return new frame_merge::FrameMergeWidget({}, false); }, std::nullopt}},
        {GameType::type4, QStringLiteral("随机点实体图提示"),
         {[] { return new frame_merge::FrameMergeWidget({}, true); }, std::nullopt}},
    };
    return list;
}

// Nine entries of type5, each creating its own widget class.
const std::vector<GameInfo>& gameList5()
{
    static const std::vector<GameInfo> list{
        {GameType::type5, QStringLiteral("连棋"), {[] { return new marble_link::MarbleLinkWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("找远近"), {[] { return new depth_sort::DepthSortWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("找匹配"), {[] { return new line_things::LineThingsWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("捡水果"), {[] { return new fruit_game::FruitGameWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("动态随机点（E方向）"),
         {[] { return new e_direction_random_dot::EDirectionRandomDotWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("连连看"), {[] { return new link_game::LinkGameWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("小狗过河"), {[] { return new jump_game::JumpGameWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("静态随机点"),
         {[] { return new stereo_random_dot::RandomDotWidget; }, std::nullopt}},
        {GameType::type5, QStringLiteral("动态随机点（找匹配）"),
         {[] { return new dynamic_dot::DynamicDotWidget; }, std::nullopt}},
    };
    return list;
}

// The web lists use table indices 0 to 6 here, 7 to 12 in gameList7 and 13 to 19 in gameList8, so
// together they use each of the twenty webGameEntries exactly once. Reordering that table would
// change which game each title opens without any error.
const std::vector<GameInfo>& gameList6()
{
    // If nothing has built webGameEntries yet, the first call here builds it, because webList
    // reaches it through webGame. Both are function-local statics, so neither depends on the order
    // in which globals are initialized.
    static const std::vector<GameInfo> list = webList(GameType::type6, {
        {"gabor斑E字开口方向", 0},
        {"轮廓知觉（椭圆）", 1},
        {"轮廓知觉（圆形）", 2},
        {"视敏度游标训练（上下）", 3},
        {"视敏度游标训练（左右）", 4},
        {"Gabor图形认知", 5},
        {"Gabor找字母", 6},
    });
    return list;
}

// Some titles here repeat titles in gameList8. The entries still differ by type and index, so each
// opens a different web game and its time counts against its own type's daily budget.
const std::vector<GameInfo>& gameList7()
{
    static const std::vector<GameInfo> list = webList(GameType::type7, {
        {"找不同", 7},
        {"找不同2", 8},
        {"点数字", 9},
        {"字母找不同", 10},
        {"找相同E", 11},
        {"找不同色块", 12},
    });
    return list;
}

// Indices 13 to 19, the last seven rows of webGameEntries.
const std::vector<GameInfo>& gameList8()
{
    static const std::vector<GameInfo> list = webList(GameType::type8, {
        {"找不同", 13},
        {"找不同（字母版）", 14},
        {"找不同（表情版）", 15},
        {"点数字", 16},
        {"E字母找不同", 17},
        {"找相同（字母）", 18},
        {"找相同（小鸟）", 19},
    });
    return list;
}

// Each element's position in this vector is the index that gameList6 to gameList8 pass to webGame.
// A new game therefore belongs at the end unless those indices are updated as well. Each path is
// relative to the packaged web-games folder, and each path travels to WebGameWidget together with
// the instruction text in the same entry.
const std::vector<WebGameEntry>& webGameEntries()
{
    static const std::vector<WebGameEntry> entries{
        {QStringLiteral("web-mobile-gabor_E/web-mobile/index.html"),
         QStringLiteral("找出由Gabor斑块形成的E字并辨别出E字开口方向，再屏幕上用手指滑动与E字开口方向一致的方向")},
        {QStringLiteral("web-mobile-gabor_shape_ellipse/web-mobile/index.html"),
         QStringLiteral("找出并点击一个由Gabor斑组成的椭圆")},
        {QStringLiteral("web-mobile-gabor_shape_circle/web-mobile/index.html"),
         QStringLiteral("找出并点击一个由Gabor斑组成的圆形")},
        {QStringLiteral("web-mobile-gabor_line_v/web-mobile/index.html"),
         QStringLiteral("仔细查找两端线段不在同一个水平线上，并点击该行上面的数字")},
        {QStringLiteral("web-mobile-gabor_line_h/web-mobile/index.html"),
         QStringLiteral("仔细查找两端线段不在同一个水平线上，并点击该行上面的数字")},
        {QStringLiteral("web-mobile-gabor_shape_select/web-mobile/index.html"),
         QStringLiteral("仔细辨别左边的Gabor点组成的图形，查找与右边3个图形的哪个图形相同，并在右边的图形上进行点击，连续点对3次即可通关升级")},
        {QStringLiteral("web-mobile-gabor_alphabet/web-mobile/index.html"),
         QStringLiteral("请点击旋转 Gabor 视标，使之组成字母形状")},
        {QStringLiteral("web-mobile-game_contrast_gabor/web-mobile/index.html"),
         QStringLiteral("在多个Gabor圆形内，点击找出不同的Gabor点圆形")},
        {QStringLiteral("web-mobile-game_contrast_gabor2/web-mobile/index.html"),
         QStringLiteral("在多个Gabor圆形内，点击找出不同的Gabor点圆形")},
        {QStringLiteral("web-mobile-game_contrast_num/index.html"),
         QStringLiteral("在0-9个数字内，按从小到大的顺序依次点击数字")},
        {QStringLiteral("web-mobile-game_contrast_letter/web-mobile/index.html"),
         QStringLiteral("在多个字母中，点击并找出与其他不同的字母")},
        {QStringLiteral("web-mobile-game_contrast_find_letter_e/web-mobile/index.html"),
         QStringLiteral("根据提示的E字开口方向，在屏幕中找到所提示的所有E字相同的开口方向")},
        {QStringLiteral("web-mobile-game_contrast_color/web-mobile/index.html"),
         QStringLiteral("在规定的时间内，找出不同颜色的色块即可得分，点击错误会扣除时间")},
        {QStringLiteral("web-mobile-game_info_gabor/web-mobile/index.html"),
         QStringLiteral("在多个Gabor圆形，找出并点击不同的Gabor点圆形")},
        {QStringLiteral("web-mobile-game_info_letter/web-mobile/index.html"),
         QStringLiteral("在多个圆形中，找出并点击不同的字母")},
        {QStringLiteral("web-mobile-game_info_emoji/web-mobile/index.html"),
         QStringLiteral("在多个表情中，找出并点击不同的表情")},
        {QStringLiteral("web-mobile-game_info_num/index.html"),
         QStringLiteral("在0-9的数字内，按从小到大依次进行点击")},
        {QStringLiteral("web-mobile-game_info_letter_E/web-mobile/index.html"),
         QStringLiteral("在多个E字圆形，找出并点击E字方向不同的圆形")},
        {QStringLiteral("web-mobile-game_info_letter_same/web-mobile/index.html"),
         QStringLiteral("在多个圆形中找出与给出的字母相同，全部选完即可通关")},
        {QStringLiteral("web-mobile-game_info_bird/web-mobile/index.html"),
         QStringLiteral("在多个圆形中找出与给出的小鸟相同")},
    };
    // Returns the same static vector on every call. References taken to it or to its elements stay
    // valid until the program ends.
    return entries;
}
