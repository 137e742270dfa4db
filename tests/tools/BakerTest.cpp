/*
 * Runs the real baker on small SVG files and checks the sprites the engine then loads, or the
 * complaints. Draw writes a source, Bake runs the baker over the whole folder and points the
 * engine's resources at the result. Sources, sprites and cache share one temporary folder per
 * test.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using engine::Sprite;
using engine::Vec2;

class BakerTest : public testing::Test {
protected:
    // The resource folders are global state, and _folder is about to be deleted.
    ~BakerTest() override { engine::Resources::SetFolders({}); }

    void Draw(const fs::path& name, const std::string& attributes) {
        _folder.Write("Sources" / name, "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + "/>");
    }

    /// Answers the baker's complaints.
    std::string Bake(const std::string& path = std::getenv("PATH")) {
        // env is found through the test's own PATH and the baker by its full path, so the given
        // path limits just what the baker itself can start.
        support::Process baker({"env", "PATH=" + path, "XDG_CACHE_HOME=" + _folder.Path().string(),
                                support::BuiltProgram("orvanta-baker"), _folder / "Sources", _folder / "Sprites"});
        const bool failed = baker.ExitCode() != 0;
        EXPECT_EQ(failed, !baker.ErrorOutput().empty());
        engine::Resources::SetFolders({_folder.Path()});
        return baker.ErrorOutput();
    }

    support::TemporaryFolder _folder;
};

TEST_F(BakerTest, FollowsChangesAndRendersNothingTwice) {
    Draw("Animals/dog/tail.svg", "width='40' height='20' data-pivot='10 5' data-scale='0.5'");
    Draw("Old/gone.svg", "width='8' height='8'");
    EXPECT_EQ(Bake(), "");
    EXPECT_EQ(Sprite::Load("Animals/dog/tail").Size(), Vec2(40, 20));
    // 10 / 40 from the left is 0.25, and 5 / 20 from the top is 0.75 from the bottom.
    EXPECT_EQ(Sprite::Load("Animals/dog/tail").Pivot(), Vec2(0.25f, 0.75f));

    Draw("Animals/dog/tail.svg", "width='60' height='20'");
    fs::remove_all(_folder / "Sources/Old");
    EXPECT_EQ(Bake(), "");
    EXPECT_FALSE(Sprite::Exists("Old/gone"));

    fs::remove_all(_folder / "Sprites");
    // With neither sprites nor a renderer, the picture has to come from the cache.
    EXPECT_EQ(Bake("/no/renderer/here"), "");
    EXPECT_EQ(Sprite::Load("Animals/dog/tail").Size(), Vec2(60, 20));
}

TEST_F(BakerTest, NamesEveryBadPicture) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Ui/broken.svg", "width='8' height='8'>\n\n<g></svg", "line 3"},
        {"Ui/sizeless.svg", "viewBox='0 0 8 8'", "the root <svg> needs a width"},
        {"Ui/overlap.svg", "width='8' height='8' data-slice='5 0 5 0'", "data-slice"},
        {"Ui/pivot.svg", "width='8' height='8' data-pivot='4'", "data-pivot"},
        {"loose.svg", "width='8' height='8'", "a picture belongs in the folder"},
    };
    for (const auto& [name, attributes, reason] : cases) Draw(name, attributes);
    const std::string complaints = Bake();
    for (const auto& [name, attributes, reason] : cases) {
        EXPECT_THAT(complaints, testing::HasSubstr(name + ": error: " + reason));
    }
}

}  // namespace
