// Writes the page's contract with the core, js/contract.js: every value the
// page shares with the game (the grid and the editor's geometry, cell codes,
// keys, effects and their sounds, message identities, the About box's texts,
// the files and their limits, the built-in level's par, and where the page
// finds each field of what it reads from the modules' memory), taken from
// the game's own definitions, so that the page holds no copy of them.
//   make-contract              the module, on standard output
//   make-contract --site-files the files of the game the site ships, a line
//                              each: what it is, then its name
#include "about/about_texts.h"
#include "game/asset_names.h"
#include "game/game_host.h"
#include "game/geometry.h"
#include "game/key_steps.h"
#include "game/level.h"
#include "game/level_code.h"
#include "game/level_file.h"
#include "game/moves.h"
#include "game/outcome.h"
#include "game/wording.h"
#include "pack/daily_level.h"
#include "web/hint/hint_answer.h"
#include "web/hint/made_level.h"
#include "web/host/link_view.h"
#include "web/host/page_view.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

using namespace tumblo;

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

// One `export const NAME = strict("NAME", {...});` at a time.
class Section {
  public:
    explicit Section(const char* name) {
        std::printf("export const %s = strict(\"%s\", {\n", name, name);
    }
    ~Section() { std::printf("});\n\n"); }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    void number(const char* key, long long value) { std::printf("  %s: %lld,\n", key, value); }
    void text(const char* key, std::string_view value) {
        std::printf("  %s: %s,\n", key, quoted(value).c_str());
    }
    void raw(const char* key, const std::string& value) {
        std::printf("  %s: %s,\n", key, value.c_str());
    }
};

// The tile sheets by their tiles' size, smallest first.
std::map<int, std::string> tileSheets() {
    std::map<int, std::string> sheets{{CellSize, TileSheetFile},
                                      {2 * CellSize, DoubleTileSheetFile}};
    for (const int size : BrowserTileSizes) {
        sheets.emplace(size, browserTileSheetFile(size));
    }
    return sheets;
}

// The program's icon in the size a browser tab shows.
constexpr int FaviconSize = 32;

void writeModule() {
    std::printf("// The page's contract with the game core, made by make-contract from the\n"
                "// core's own definitions at build time. Do not edit: change the core.\n\n"
                "// A value the contract lacks is an error, not undefined.\n"
                "function strict(name, values) {\n"
                "  return new Proxy(Object.freeze(values), {\n"
                "    get(target, key) {\n"
                "      if (typeof key === \"string\" && !(key in target)) {\n"
                "        throw new Error(`${name}.${key} is not in the contract`);\n"
                "      }\n"
                "      return target[key];\n"
                "    },\n"
                "  });\n"
                "}\n\n");
    {
        Section grid("Grid");
        grid.number("columns", Columns);
        grid.number("rows", Rows);
        grid.number("cellSize", CellSize);
        grid.number("boardWidth", BoardWidth);
        grid.number("boardHeight", BoardHeight);
        grid.number("paletteLeft", PaletteLeft);
        grid.number("palettePitch", PalettePitch);
        grid.number("paletteEntries", PaletteEntries);
        // The editor's drawing area reaches to the palette's right edge.
        grid.number("editorWidth", PaletteLeft + CellSize);
        grid.number("pictureWidth", PictureWidth);
        grid.number("pictureHeight", PictureHeight);
        grid.number("startCol", StartCol);
        grid.number("startRow", StartRow);
        grid.number("frameRgb", FrameRgb);
        grid.number("blinkFrameRgb", BlinkFrameRgb);
    }
    {
        Section cells("CellCode");
        cells.number("wall", Wall);
        cells.number("blank", Blank);
        std::string tiles = "Object.freeze([";
        for (int code = 0; code < 256; ++code) {
            tiles += std::to_string(tileIndex(static_cast<CellCode>(code))) + ",";
        }
        // The tile that shows each of the 256 codes.
        cells.raw("tileOf", tiles + "])");
    }
    {
        // By name, with the browser's code of each key: a key event's
        // keyCode is the same virtual-key code as the game's.
        Section keys("Key");
        for (const NamedKey& key : GameKeys) {
            keys.number(std::string(key.name).c_str(), key.code);
        }
    }
    {
        Section effects("Effect");
        for (const EffectAsset& asset : EffectAssets) {
            effects.number(std::string(effectAlias(asset.effect)).c_str(),
                           static_cast<int>(asset.effect));
        }
        std::string sounds = "Object.freeze([";
        for (const EffectAsset& asset : EffectAssets) {
            sounds += quoted(asset.file) + ", ";
        }
        // The sound file of each effect, by its number.
        effects.raw("soundFiles", sounds + "])");
    }
    {
        Section messages("MessageId");
        messages.number("none", static_cast<int>(MessageId::none));
        messages.number("won", static_cast<int>(MessageId::won));
        messages.number("openFailed", static_cast<int>(MessageId::openFailed));
        messages.number("saveFailed", static_cast<int>(MessageId::saveFailed));
        messages.number("notALevel", static_cast<int>(MessageId::notALevel));
        messages.number("tooLarge", static_cast<int>(MessageId::tooLarge));
    }
    {
        // The core's words in each of its languages, by the language's tag
        // (the page's catalogue has one for each): its messages, the tiles'
        // names and the About box's texts; the page words everything else
        // its own way. Their order is the one the module's
        // tumblo_set_language counts in.
        Section words("Words");
        for (const Wording& w : wordings()) {
            const AboutWords* about = &AboutLanguages.front();
            for (const AboutWords& a : AboutLanguages) {
                about = a.language == w.language ? &a : about;
            }
            const auto message = [&](MessageId id) {
                const Wording::MessageText& m = w.message(id);
                return "Object.freeze({ text: " + quoted(m.text) +
                       ", caption: " + quoted(m.caption) + " })";
            };
            std::string tiles = "Object.freeze([";
            for (const std::string_view tile : w.tiles) {
                tiles += quoted(tile) + ", ";
            }
            words.raw(std::string(w.language).c_str(),
                      "Object.freeze({\n    name: " + quoted(w.languageName) +
                          ",\n    messages: Object.freeze({ won: " + message(MessageId::won) +
                          ", openFailed: " + message(MessageId::openFailed) +
                          ", saveFailed: " + message(MessageId::saveFailed) +
                          ", notALevel: " + message(MessageId::notALevel) + ", tooLarge: " +
                          message(MessageId::tooLarge) + " }),\n    tiles: " + tiles +
                          "]),\n    invisibleStone: " + quoted(w.invisibleStone) +
                          ",\n    about: Object.freeze({ copyright: " + quoted(about->copyright) +
                          ", comments: " + quoted(about->comments) +
                          ", maker: " + quoted(about->maker) + ", motto: " + quoted(about->motto) +
                          ", makerInfo: " + quoted(about->makerInfo) +
                          ", pictureName: " + quoted(about->pictureName) + " }),\n  })");
        }
    }
    {
        Section about("About");
        about.text("webAddress", WebAddressText);
    }
    {
        Section files("Files");
        // The sheet the desktop draws from.
        files.text("tileSheet", TileSheetFile);
        std::string sheets = "Object.freeze([";
        for (const auto& [size, file] : tileSheets()) {
            sheets += "Object.freeze({ size: " + std::to_string(size) + ", file: " + quoted(file) +
                      " }), ";
        }
        // Every tile sheet, smallest first.
        files.raw("tileSheets", sheets + "])");
        files.text("icon", iconFile(FaviconSize));
        files.text("aboutPicture", AboutPictureFile);
        files.text("doubleAboutPicture", DoubleAboutPictureFile);
        files.number("levelLimit", MaxLevelFileSize);
        files.number("levelSize", CanonicalFileSize);
    }
    {
        Section session("Session");
        session.number("maxBytes", PlaySession::MaxSavedSize);
        session.number("size", offsetof(SavedSession, size));
        session.number("bytes", offsetof(SavedSession, bytes));
    }
    {
        Section builtin("Builtin");
        builtin.number("par", DefaultLevelPar);
    }
    {
        Section steps("StepKind");
        steps.number("slide", static_cast<int>(StepKind::slide));
        steps.number("fall", static_cast<int>(StepKind::fall));
        steps.number("dissolve", static_cast<int>(StepKind::dissolve));
    }
    {
        // Byte offsets within the view a module call returns.
        Section view("View");
        view.number("cells", CellCount);
        view.number("board", offsetof(PageView, board));
        view.number("before", offsetof(PageView, before));
        view.number("messageBoard", offsetof(PageView, messageBoard));
        view.number("cursorCol", offsetof(PageView, cursorCol));
        view.number("cursorRow", offsetof(PageView, cursorRow));
        view.number("selected", offsetof(PageView, selected));
        view.number("editorMode", offsetof(PageView, editorMode));
        view.number("paletteIndex", offsetof(PageView, paletteIndex));
        view.number("editCol", offsetof(PageView, editCol));
        view.number("editRow", offsetof(PageView, editRow));
        view.number("stonesLeft", offsetof(PageView, stonesLeft));
        view.number("pushes", offsetof(PageView, pushes));
        view.number("wonPushes", offsetof(PageView, wonPushes));
        view.number("undoDepth", offsetof(PageView, undoDepth));
        view.number("message", offsetof(PageView, message));
        view.number("done", offsetof(PageView, done));
        view.number("pushed", offsetof(PageView, pushed));
        view.number("won", offsetof(PageView, won));
        view.number("effectCount", offsetof(PageView, effectCount));
        view.number("effects", offsetof(PageView, effects));
        view.number("effectSize", sizeof(ViewEffect));
        view.number("effectKind", offsetof(ViewEffect, effect));
        view.number("effectStage", offsetof(ViewEffect, stage));
        view.number("sentenceLength", offsetof(PageView, sentenceLength));
        view.number("sentence", offsetof(PageView, sentence));
        view.number("stepCount", offsetof(PageView, stepCount));
        view.number("steps", offsetof(PageView, steps));
        view.number("stepSize", sizeof(ViewStep));
        view.number("stepKind", offsetof(ViewStep, kind));
        view.number("stepLength", offsetof(ViewStep, count));
        view.number("stepItems", offsetof(ViewStep, items));
        view.number("stepBoard", offsetof(ViewStep, board));
    }
    {
        Section hint("HintAnswer");
        hint.number("status", offsetof(HintAnswer, status));
        hint.number("pushes", offsetof(HintAnswer, pushes));
        hint.number("col", offsetof(HintAnswer, col));
        hint.number("row", offsetof(HintAnswer, row));
        hint.number("right", offsetof(HintAnswer, right));
        hint.number("positions", offsetof(HintAnswer, positions));
        hint.number("solved", HintAnswer::solved);
        hint.number("unsolvable", HintAnswer::unsolvable);
        hint.number("limitReached", HintAnswer::limitReached);
    }
    {
        Section link("Link");
        link.number("maxLength", MaxLinkCodeLength);
        link.number("maxPushes", MaxLinkPushes);
        link.number("maxChallenge", MaxLinkChallenge);
        link.number("levelBytesAt", LinkSolutionRoom);
    }
    {
        Section errors("LinkError");
        errors.number("none", static_cast<int>(LinkError::none));
        errors.number("empty", static_cast<int>(LinkError::empty));
        errors.number("tooLong", static_cast<int>(LinkError::tooLong));
        errors.number("unknownVersion", static_cast<int>(LinkError::unknownVersion));
        errors.number("badLevel", static_cast<int>(LinkError::badLevel));
        errors.number("badSolution", static_cast<int>(LinkError::badSolution));
        errors.number("badChallenge", static_cast<int>(LinkError::badChallenge));
        errors.number("badSection", static_cast<int>(LinkError::badSection));
    }
    {
        // Byte offsets within what tumblo_link_code and tumblo_open_link return.
        Section view("LinkView");
        view.number("error", offsetof(LinkView, error));
        view.number("challenge", offsetof(LinkView, challenge));
        view.number("pushCount", offsetof(LinkView, pushCount));
        view.number("pushes", offsetof(LinkView, pushes));
        view.number("codeLength", offsetof(LinkView, codeLength));
        view.number("code", offsetof(LinkView, code));
    }
    {
        // Byte offsets within what the worker's level maker returns.
        Section level("MadeLevel");
        level.number("status", offsetof(MadeLevel, status));
        level.number("par", offsetof(MadeLevel, par));
        level.number("weekday", offsetof(MadeLevel, weekday));
        level.number("seed", offsetof(MadeLevel, seed));
        level.number("cells", offsetof(MadeLevel, cells));
        level.number("pushes", offsetof(MadeLevel, pushes));
        level.number("made", MadeLevel::made);
        level.number("noLevel", MadeLevel::noLevel);
    }
    {
        Section daily("Daily");
        daily.number("firstYear", FirstDailyYear);
        daily.number("lastYear", LastDailyYear);
    }
    {
        Section difficulty("Difficulty");
        difficulty.number("easy", static_cast<int>(Difficulty::easy));
        difficulty.number("medium", static_cast<int>(Difficulty::medium));
        difficulty.number("hard", static_cast<int>(Difficulty::hard));
    }
}

// A line a file: what it is (as the page's Files names it, or the effect's
// alias for a sound), then its name.
void writeSiteFiles() {
    for (const auto& [size, file] : tileSheets()) {
        std::printf("tileSheet-%d %s\n", size, file.c_str());
    }
    std::printf("icon %s\n", iconFile(FaviconSize).c_str());
    std::printf("aboutPicture %s\ndoubleAboutPicture %s\n", AboutPictureFile,
                DoubleAboutPictureFile);
    for (const EffectAsset& asset : EffectAssets) {
        std::printf("%s %s\n", std::string(effectAlias(asset.effect)).c_str(), asset.file);
    }
    std::printf("homeScreenIcon %s\nlargeHomeScreenIcon %s\nmaskableHomeScreenIcon %s\n",
                HomeScreenIconFile, LargeHomeScreenIconFile, MaskableHomeScreenIconFile);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--site-files") == 0) {
        writeSiteFiles();
    } else if (argc == 1) {
        writeModule();
    } else {
        std::fprintf(stderr, "usage: make-contract [--site-files]\n");
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
