// Shows baked content without the game's code, for whoever is drawing it.

#include <iostream>

#include "platform/desktop/canvas.h"
#include "platform/stage/stage.h"

namespace {

using namespace mossgate;

constexpr const char* usage = R"(usage: preview BUNDLE CLASS [STEP...]

Creates the symbol of that class, and takes the steps in order:
  LABEL        goes to that frame            PATH=5          sends a clip to a frame
  FILE.png     saves the picture             PATH=show|hide  shows it at full alpha, or hides it
  FOLDER/      saves every labelled frame    PATH=X,Y        shows it there

  preview room3 level3 zoom2 place1=5 open.png panel1=621,323 panel.png
)";

// The form of the value picks the change: 621,323 places the clip and shows it, show or hide sets
// its visibility, and anything else must start with a frame number, since std::stoi throws on a
// label such as open.
void change(const Clip& root, const std::string& path, const std::string& value) {
    const Clip clip = root.find(path);
    if (!clip) throw std::runtime_error("there is no " + path);
    const std::size_t comma = value.find(',');
    if (comma != value.npos) {
        // std::stod stops at the comma, so the whole value serves for x: 621,323 gives 621, and
        // the text after the comma gives 323.
        clip.moveTo({std::stod(value), std::stod(value.substr(comma + 1))});
        clip.show();
    } else if (value == "show" || value == "hide") {
        clip.setVisible(value == "show");
        clip.setAlpha(1);
    } else {
        clip.goTo(std::stoi(value));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error(usage);
    const ContentFiles content(findContentFolder(), {argv[1]});
    // Content names classes that only the game implements, so that fault is let pass here; any
    // other ends the run.
    const Stage stage(content.library(), argv[2], [](const std::string& fault) {
        if (!fault.ends_with("which nothing implements")) throw ContentError(fault);
    });
    OffscreenCanvas canvas(content);
    const auto save = [&](const std::string& file) {
        canvas.draw(stage.draw(), stage.screen());
        canvas.savePng(file);
    };

    for (const std::string step : std::span(argv, argc).subspan(3)) {
        // The equals sign is tested first, so a step such as a=b.png is a change and not a
        // picture. All steps act on one stage, so a picture shows the sum of those before it.
        if (const std::size_t equals = step.find('='); equals != step.npos) {
            change(stage.root(), step.substr(0, equals), step.substr(equals + 1));
        } else if (step.ends_with(".png")) {
            save(step);
        } else if (step.ends_with('/')) {
            std::filesystem::create_directories(step);
            for (const auto& [label, frame] : content.library().find(argv[2])->labels) {
                stage.root().goTo(frame);
                // The step keeps its slash: out/ and the label open give out/open.png.
                save(step + label + ".png");
            }
        } else {
            stage.root().goTo(step);
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
