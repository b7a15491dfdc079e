/*
 * Renders a PNG sheet that shows rigs frozen at chosen moments of their clips, each with a
 * caption. `DrawSheet` plans all cells first, because their number decides the size of the
 * headless window, then builds one figure and one caption per cell and captures a single picture.
 * The assets must be mounted before the planning, which already loads the rigs. Whatever fails on
 * the way is thrown and ends in `main` as a message and exit code 1.
 */
#include "engine/Engine.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/text/WorldText.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace solvarin {
namespace {

// `cellPixels` and `cellUnits` measure the same side of a cell, so together they set the scale:
// 240 pixels for 4.2 units is about 57 pixels a unit.
struct Options {
    std::string output;
    std::vector<std::string> rigs;
    std::vector<std::string> clips;
    int frames = 1;
    int columns = 8;
    int cellPixels = 240;
    float cellUnits = 4.2f;
    // A share of the cell's height, counted from its bottom: 0.1 of 4.2 units lifts the rig's
    // origin by 0.42.
    float baseline = 0.1f;
    std::string background = "#9cc9d9";
};

/// One picture of the sheet.
struct Cell {
    Asset<RigData> rig;
    std::string clip;
    float time = 0;
    std::string caption;
};

/// An entry that is no rig stands for all rigs under that folder.
std::vector<std::string> RigPaths(const std::vector<std::string>& entries) {
    std::vector<std::string> paths;
    for (const std::string& entry : entries) {
        if (Assets::Exists<RigData>(entry)) {
            paths.push_back(entry);
            continue;
        }
        for (const std::string& path : Assets::List(entry, AssetKind::Xml)) {
            // A folder may hold other XML, so the content decides. The space after the name keeps
            // out elements whose names merely begin with "Rig". A folder without rigs adds nothing
            // and raises no error here.
            if (Assets::Read(path, AssetKind::Xml)->bytes.find("<Rig ") != std::string::npos) {
                paths.push_back(path);
            }
        }
    }
    return paths;
}

std::vector<std::string> ClipsToShow(const RigData& rig, const std::vector<std::string>& asked) {
    if (asked.empty()) {
        // With nothing asked for, the rig's start clip is shown, or its first clip if it names
        // none. A rig without clips yields one empty name, so it still gets a cell.
        return {rig.startClip.empty() && !rig.clips.empty() ? rig.clips.begin()->first : rig.startClip};
    }
    // "all" counts only as the first entry; further names beside it are then ignored.
    if (asked.front() != "all") {
        return asked;
    }
    std::vector<std::string> names;
    std::set<const RigClip*> seen;
    for (const auto& [name, clip] : rig.clips) {
        // Several names may point to the same clip object. Comparing pointers shows each clip
        // once, under the first name met.
        if (seen.insert(clip.get()).second) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<Cell> PlanCells(const Options& options) {
    std::vector<Cell> cells;
    for (const std::string& path : RigPaths(options.rigs)) {
        const Asset<RigData> rig = Assets::Load<RigData>(path);
        if (!rig) {
            throw std::runtime_error(fmt::format("cannot load {}", path));
        }
        const std::string folder = std::filesystem::path(path).parent_path().filename().string();
        for (const std::string& clip : ClipsToShow(*rig, options.clips)) {
            const auto found = rig->clips.find(clip);
            // A name that this rig lacks is no error: its length is 0, so all its moments fall at
            // time 0. One list of clips can thus serve rigs that do not share them all.
            const float length = found == rig->clips.end() ? 0 : found->second->length;
            for (int frame = 0; frame < options.frames; ++frame) {
                // The moments start at 0 and leave out the end, where a looping clip would only
                // repeat its start: four moments of a 2-second clip are 0, 0.5, 1 and 1.5.
                const float time = length * frame / options.frames;
                cells.push_back({rig, clip, time, fmt::format("{} {} {:.2f}", folder, clip, time)});
            }
        }
    }
    if (cells.empty()) {
        throw std::runtime_error("there is no rig at these paths");
    }
    return cells;
}

void PlaceCell(const Cell& cell, Vec2 bottom, const Options& options) {
    constexpr float CaptionPixels = 13;
    RigView& figure = Node::Create("Figure").AddComponent<RigView>();
    figure.GetNode().SetPosition(bottom + Vec2{0, options.cellUnits * options.baseline});
    figure.SetData(cell.rig);
    // Without a fade the pose is purely the clip's from the first instant. The figure is then
    // moved on to its moment and stopped, so that it holds that pose in the capture.
    figure.Play(cell.clip, {.fade = 0});
    figure.Advance(cell.time);
    figure.SetTimeScale(0);

    WorldText& caption = Node::Create("Caption").AddComponent<WorldText>();
    TextStyle style = caption.Style();
    // Converts 13 pixels to world units, so captions keep their size on the picture whatever the
    // cell measures: 13 * 4.2 / 240 is about 0.23.
    style.size = CaptionPixels * options.cellUnits / options.cellPixels;
    caption.SetStyle(style);
    caption.SetText(cell.caption);
    caption.SetSortingLayer(SortingLayer::Text);
    caption.GetNode().SetPosition(bottom + Vec2{0, style.size * 0.7f});
}

void DrawSheet(const Options& options) {
    Engine engine;
    Assets::MountPacked();
    const std::vector<Cell> cells = PlanCells(options);
    const int count = static_cast<int>(cells.size());
    // Three cells with eight columns allowed give a sheet three wide, not one with empty space.
    // `count` is at least 1, as `PlanCells` throws on an empty plan, so the division below is
    // never by zero.
    const int columns = std::min(options.columns, count);
    // Rounds up: ten cells in eight columns give (10 + 7) / 8 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    Service<Window>().Open(
        {.width = columns * options.cellPixels, .height = rows * options.cellPixels, .headless = true});

    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    // The size is half the visible height, so two rows of 4.2 units need 4.2.
    camera.SetOrthographicSize(rows * options.cellUnits / 2);
    camera.SetBackground(Color::Parse(options.background).value_or(Colors::Gray));
    // The sheet's top left corner lies at the origin and rows go downwards, hence the negative y
    // of its middle.
    camera.GetNode().SetPosition(Vec2{columns / 2.0f, -rows / 2.0f} * options.cellUnits);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Passes the middle of the cell's lower edge. With eight columns, index 9 is row 1, column
        // 1, so (1.5, -2) * 4.2 = (6.3, -8.4).
        PlaceCell(cells[index], Vec2{index % columns + 0.5f, -row - 1.0f} * options.cellUnits, options);
    }
    Service<Renderer>().Capture().SavePng(options.output);
}

} // namespace
} // namespace solvarin

int main(int argc, char** argv) {
    solvarin::Options options;
    CLI::App app("Draws a contact sheet of rigs, clips and moments with the game's renderer.");
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("rigs", options.rigs, "Asset paths of rigs, or of folders of them")->required();
    app.add_option("--clips", options.clips, "Names with commas between, or \"all\"")->delimiter(',');
    app.add_option("--frames", options.frames, "Moments of each clip")->check(CLI::Range(1, 64));
    app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::Range(1, 64));
    app.add_option("--cell", options.cellPixels, "The side of a cell in pixels")->check(CLI::Range(16, 2048));
    app.add_option("--units", options.cellUnits, "The side of a cell in world units")->check(CLI::PositiveNumber);
    app.add_option("--baseline", options.baseline, "The height of the rig's origin in its cell, 0 to 1");
    app.add_option("--background", options.background, "A colour");
    // The macro returns from `main` by itself on wrong arguments or a call for help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);
    try {
        solvarin::DrawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
