// Stand-in web games: one small HTML5 training game per catalogue web entry,
// each at its catalogue path under "assets/web_games/", made of the shared
// page template, script and style in data/web_games/ and its own parameters.
#include "asset_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <lame/lame.h>

namespace {

// One catalogue entry; every field is a plain C string, with name and instructions read as UTF-8
// and number as Latin-1 where they are used.
struct WebGame {
    const char* number;
    const char* folder;  // the catalogue path without "index.html"
    const char* name;
    const char* instructions;
    const char* background;  // the colour of the game's category
    const char* task;        // which training task game.js runs
    const char* params;      // the task's parameters, as JSON
};

// Gabor training, contrast sensitivity and information extraction.
constexpr char kGabor[] = "#4a6fa5";
// The category colours also serve as tags: isGaborGame recognises Gabor games by comparing
// background with kGabor.
constexpr char kContrast[] = "#6b7d3a";
constexpr char kInformation[] = "#7e57c2";

// Each folder ends with a slash because file names are appended to it directly; each params string
// must be a JSON object, or startPage passes an empty object.
const WebGame games[] = {
    {"W1", "web-mobile-gabor_E/web-mobile/", "gabor斑E字开口方向",
     "找出由Gabor斑块形成的E字并辨别出E字开口方向，再屏幕上用手指滑动与E字开口方向一致的方向", kGabor,
     "eDirection", "{}"},
    {"W2", "web-mobile-gabor_shape_ellipse/web-mobile/", "轮廓知觉（椭圆）", "找出并点击一个由Gabor斑组成的椭圆",
     kGabor, "contour", R"({"shape":"ellipse"})"},
    {"W3", "web-mobile-gabor_shape_circle/web-mobile/", "轮廓知觉（圆形）", "找出并点击一个由Gabor斑组成的圆形",
     kGabor, "contour", R"({"shape":"circle"})"},
    {"W4", "web-mobile-gabor_line_v/web-mobile/", "视敏度游标训练（上下）",
     "仔细查找两端线段不在同一个水平线上，并点击该行上面的数字", kGabor, "vernier", R"({"axis":"v"})"},
    {"W5", "web-mobile-gabor_line_h/web-mobile/", "视敏度游标训练（左右）",
     "仔细查找两端线段不在同一个水平线上，并点击该行上面的数字", kGabor, "vernier", R"({"axis":"h"})"},
    {"W6", "web-mobile-gabor_shape_select/web-mobile/", "Gabor图形认知",
     "仔细辨别左边的Gabor点组成的图形，查找与右边3个图形的哪个图形相同，并在右边的图形上进行点击，连续点对3次即可通关升级",
     kGabor, "matchSample", R"({"consecutive":true})"},
    {"W7", "web-mobile-gabor_alphabet/web-mobile/", "Gabor找字母", "请点击旋转 Gabor 视标，使之组成字母形状", kGabor,
     "rotateLetter", "{}"},
    {"W8", "web-mobile-game_contrast_gabor/web-mobile/", "找不同", "在多个Gabor圆形内，点击找出不同的Gabor点圆形",
     kContrast, "oddOneOut", R"({"kind":"gaborOrientation","lowContrast":true})"},
    {"W9", "web-mobile-game_contrast_gabor2/web-mobile/", "找不同2", "在多个Gabor圆形内，点击找出不同的Gabor点圆形",
     kContrast, "oddOneOut", R"({"kind":"gaborFrequency"})"},
    {"W10", "web-mobile-game_contrast_num/", "点数字", "在0-9个数字内，按从小到大的顺序依次点击数字", kContrast,
     "ascending", R"({"lowContrast":true})"},
    {"W11", "web-mobile-game_contrast_letter/web-mobile/", "字母找不同", "在多个字母中，点击并找出与其他不同的字母",
     kContrast, "oddOneOut", R"({"kind":"letter","lowContrast":true})"},
    {"W12", "web-mobile-game_contrast_find_letter_e/web-mobile/", "找相同E",
     "根据提示的E字开口方向，在屏幕中找到所提示的所有E字相同的开口方向", kContrast, "findTargets", R"({"kind":"e"})"},
    {"W13", "web-mobile-game_contrast_color/web-mobile/", "找不同色块",
     "在规定的时间内，找出不同颜色的色块即可得分，点击错误会扣除时间", kContrast, "oddOneOut",
     R"({"kind":"color","timeLimit":60,"penalty":5})"},
    {"W14", "web-mobile-game_info_gabor/web-mobile/", "找不同", "在多个Gabor圆形，找出并点击不同的Gabor点圆形",
     kInformation, "oddOneOut", R"({"kind":"gaborOrientation","extraItems":6})"},
    {"W15", "web-mobile-game_info_letter/web-mobile/", "找不同（字母版）", "在多个圆形中，找出并点击不同的字母",
     kInformation, "oddOneOut", R"({"kind":"circleLetter"})"},
    {"W16", "web-mobile-game_info_emoji/web-mobile/", "找不同（表情版）", "在多个表情中，找出并点击不同的表情",
     kInformation, "oddOneOut", R"({"kind":"face"})"},
    {"W17", "web-mobile-game_info_num/", "点数字", "在0-9的数字内，按从小到大依次进行点击", kInformation, "ascending",
     R"({"distractors":true})"},
    {"W18", "web-mobile-game_info_letter_E/web-mobile/", "E字母找不同", "在多个E字圆形，找出并点击E字方向不同的圆形",
     kInformation, "oddOneOut", R"({"kind":"circleE"})"},
    {"W19", "web-mobile-game_info_letter_same/web-mobile/", "找相同（字母）",
     "在多个圆形中找出与给出的字母相同，全部选完即可通关", kInformation, "findTargets", R"({"kind":"letter"})"},
    {"W20", "web-mobile-game_info_bird/web-mobile/", "找相同（小鸟）", "在多个圆形中找出与给出的小鸟相同",
     kInformation, "findTargets", R"({"kind":"bird"})"},
};

// Reads from the ZEVU_ASSETGEN_DATA tree, not the bundle; an unreadable file prints a message and
// yields an empty array.
QByteArray readData(const QString& path)
{
    QFile file(QDir(QStringLiteral(ZEVU_ASSETGEN_DATA)).filePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "assetgen: missing source %s\n", qPrintable(path));
        return {};
    }
    return file.readAll();
}

bool isGaborGame(const WebGame& game) { return qstrcmp(game.background, kGabor) == 0; }

QByteArray startPage(const QByteArray& pageTemplate, const WebGame& game)
{
    // A params text that is not a JSON object turns into an empty object here.
    QJsonObject config{
        {"number", game.number},
        {"name", QString::fromUtf8(game.name)},
        {"instructions", QString::fromUtf8(game.instructions)},
        {"background", game.background},
        {"task", game.task},
        {"params", QJsonDocument::fromJson(game.params).object()},
    };
    QByteArray page = pageTemplate;
    // The title is HTML-escaped because it is inserted into markup.
    page.replace("{{TITLE}}", QString::fromUtf8(game.name).toHtmlEscaped().toUtf8());
    // The Gabor builds draw their effects on a second, transparent canvas.
    page.replace("{{ANIMATION_CANVAS}}",
                 isGaborGame(game) ? QByteArray(R"(<canvas id="animationCanvas"></canvas>)") : QByteArray());
    // Every "</" becomes "<\/", which JSON still reads as "</", so text such as </script> inside a
    // string cannot close an enclosing HTML element.
    page.replace("{{CONFIG}}", QJsonDocument(config).toJson(QJsonDocument::Compact).replace("</", "<\\/"));
    return page;
}

// Five levels with item counts from 9 to 25 and ease falling from 1.0 to 0.3; a game counts as
// timed when its params text mentions timeLimit, which here only W13 does, giving it 4 trials per
// level instead of 3.
QByteArray levelTable(const WebGame& game)
{
    const bool timed = QByteArray(game.params).contains("timeLimit");
    const int counts[] = {9, 12, 16, 20, 25};
    const double eases[] = {1.0, 0.8, 0.6, 0.45, 0.3};
    QJsonArray levels;
    for (int i = 0; i < 5; ++i)
        levels.append(QJsonObject{{"count", counts[i]}, {"ease", eases[i]}, {"trials", timed ? 4 : 3}});
    return QJsonDocument(levels).toJson();
}

// The game's badge: its number on a disc of its category colour.
QImage badge(const WebGame& game)
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(QColor(QLatin1String(game.background)).lighter(135));
    p.drawEllipse(QRectF(6, 6, 116, 116));
    QFont font;
    // Three-character numbers (W10 to W20) get 40 px and shorter ones 52 px, so the text fits the
    // 116 px disc.
    font.setPixelSize(qstrlen(game.number) > 2 ? 40 : 52);
    font.setBold(true);
    p.setFont(font);
    // The text takes the white pen set for the ring.
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(game.number));
    return image;
}

// The level-up chime: three rising bell tones, mono MP3 (LAME, 96 kbit/s).
QByteArray levelChime()
{
    constexpr int rate = 44100;
    const double notes[] = {659.25, 783.99, 1046.5};
    // 0.75 s at 44100 Hz: 33075 silent samples that the notes are added into.
    std::vector<short> pcm(size_t(rate * 0.75), 0);
    for (int n = 0; n < 3; ++n) {
        // Notes start 0.12 s apart, at samples 0, 5292 and 10584, and each rings to the end of the
        // buffer.
        const size_t start = size_t(n * 0.12 * rate);
        for (size_t i = start; i < pcm.size(); ++i) {
            const double t = double(i - start) / rate;
            // Peak 0.28 of full scale, a 5 ms linear attack (t × 200 reaches 1 at t = 0.005) and
            // an exponential decay by a factor of e every 1/6 s.
            const double amp = 0.28 * std::exp(-t * 6.0) * std::min(1.0, t * 200.0);
            // The second term adds the note's octave at 0.3 of its strength.
            const double v = amp * (std::sin(2 * M_PI * notes[n] * t) + 0.3 * std::sin(4 * M_PI * notes[n] * t));
            // Overlapping notes can sum past full scale, so the clamp keeps the short from
            // wrapping.
            pcm[i] = short(std::clamp(pcm[i] + v * 32767.0, -32767.0, 32767.0));
        }
    }
    lame_global_flags* lame = lame_init();
    if (!lame)
        return {};
    lame_set_in_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    QByteArray mp3;
    if (lame_init_params(lame) >= 0) {
        // 1.25 × samples + 7200 bytes leaves room for the encoded frames and for the flush, which
        // reuses the buffer.
        std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
        const int encoded = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), buffer.data(),
                                               int(buffer.size()));
        // A negative count is an error; the chime then stays empty, as it also does when LAME
        // cannot start.
        if (encoded >= 0) {
            mp3.append(reinterpret_cast<const char*>(buffer.data()), encoded);
            const int flushed = lame_encode_flush(lame, buffer.data(), int(buffer.size()));
            if (flushed >= 0)
                mp3.append(reinterpret_cast<const char*>(buffer.data()), flushed);
        }
    }
    // Reached on every path once lame_init succeeded, so the encoder is always released.
    lame_close(lame);
    return mp3;
}

// Grey noise for the backdrop, square; the Gabor games show it unscaled at
// full screen, the others stretched.
QByteArray noise(const WebGame& game, int index)
{
    // One byte of grey per pixel: 1,048,576 bytes for a Gabor game, 65,536 for the others.
    const int side = isGaborGame(game) ? 1024 : 256;
    // Seeded by the game's position in the table, so each game gets its own noise, the same on
    // every run; reordering the table changes it.
    QRandomGenerator rng(quint32(20261215 + index));
    QByteArray bytes(side * side, '\0');
    for (char& byte : bytes)
        byte = char(rng.bounded(256));
    return bytes;
}

void generateWebGames(AssetSink& sink)
{
    // Without the page template the whole family is skipped.
    const QByteArray pageTemplate = readData(QStringLiteral("web_games/index.html"));
    if (pageTemplate.isEmpty())
        return;
    // Encoded once and written into every game's folder.
    const QByteArray chime = levelChime();
    int index = 0;
    for (const WebGame& game : games) {
        const QString folder = QStringLiteral("assets/web_games/") + QLatin1String(game.folder);
        // Each game gets the same seven files under its folder.
        sink.writeBytes(folder + "index.html", startPage(pageTemplate, game));
        sink.copyData(QStringLiteral("web_games/game.js"), folder + "game.js");
        sink.copyData(QStringLiteral("web_games/style.css"), folder + "style.css");
        sink.writeBytes(folder + "data/levels.json", levelTable(game));
        sink.writeBytes(folder + "data/noise.bin", noise(game, index++));
        sink.writeImage(folder + "images/badge.png", badge(game));
        sink.writeBytes(folder + "sounds/level.mp3", chime);
    }
}

} // namespace

ZEVU_ASSET_FAMILY("web games", generateWebGames);
