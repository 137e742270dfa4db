/*
 * Checks audio at two levels: a source in a scene as time passes, and the desktop mixer with the
 * listed sound and music clips.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "platform/Platform.h"
#include "platform/desktop/MixerAudio.h"

namespace engine {
namespace {

TEST(AudioTest, ASourceIsBusyFromItsDelayToTheEndOfItsClip) {
    platform::Platform platform;
    Engine engine;
    const auto pass = [&](float seconds) {
        platform.Update(seconds);
        engine.Frame(seconds);
    };
    auto& source = Node::Create("Speaker").Add<AudioSource>();
    source.SetClip(AudioClip::Load("sounds/win_dialog"));

    source.Play(0.1f);
    pass(0.06f);
    EXPECT_TRUE(source.IsPlaying());
    // The 0.1 s delay is still running after 0.06 s: the source counts as playing but has not
    // moved.
    EXPECT_EQ(source.Position(), 0);
    pass(0.06f);
    // The previous pass overran the delay by 0.02 s. That excess is not carried into the clip, so
    // one more second gives a position of 1, not 1.02.
    pass(1);
    EXPECT_FLOAT_EQ(source.Position(), 1);
    pass(source.Clip().Length());
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioTest, EveryBakedClipPlaysThroughTheMixer) {
    // SDL's dummy driver needs no sound hardware, and it must be chosen before the mixer opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = platform::MixerAudio::Open();
    ASSERT_TRUE(mixer);

    for (const auto& [folder, shortest, longest] : {std::tuple("sounds", 0.05f, 4.f), {"Music", 60.f, 180.f}}) {
        const std::vector<std::string> clips = Resources::List(folder, ".ogg");
        // An empty list would let the loop below pass without checking anything.
        EXPECT_FALSE(clips.empty());
        for (const std::string& clip : clips) {
            const auto file = platform::AudioFile::Open(*Resources::Locate(clip + ".ogg"));
            ASSERT_TRUE(file) << clip;
            EXPECT_THAT(file->length, testing::AllOf(testing::Ge(shortest), testing::Le(longest))) << clip;

            const auto voice = mixer->Play(*file, 1, true);
            EXPECT_TRUE(mixer->Position(voice)) << clip;
            mixer->Stop(voice);
            // A stopped voice no longer has a position, which is how its end is seen here.
            EXPECT_FALSE(mixer->Position(voice)) << clip;
        }
    }
}

}  // namespace
}  // namespace engine
