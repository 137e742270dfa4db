/*
 * Runs a particle system in fixed frames of 0.02 s and counts or locates its live particles. The
 * settings are held by reference, so a change made in a test reaches the system directly.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct ParticleSystemTest : testing::Test {
    ParticleSystemTest() { settings.sprites = {Sprite::Load("Fx/star")}; }
    void Run(float seconds) {
        for (long frames = std::lround(seconds * 50); frames > 0; --frames) engine.Frame(0.02f);
    }

    // The order matters: each later member is initialised from the one before it, and the engine
    // must exist first.
    Engine engine;
    Node& node = Node::Create("Effect");
    ParticleSystem& system = node.Add<ParticleSystem>();
    ParticleSettings& settings = system.Settings();
};

TEST_F(ParticleSystemTest, ABurstComesOnceAfterItsDelayAndDiesOut) {
    settings.burst = 12;
    settings.delay = 0.5f;
    system.Stop();
    system.Play();
    Run(0.4f);
    EXPECT_EQ(system.Particles().size(), 0);
    Run(0.6f);
    // One second in, the burst due at 0.5 s has happened once and its 12 particles are still
    // alive.
    EXPECT_EQ(system.Particles().size(), 12);
    Run(0.7f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StoppingReachesChildrenAndLetsLiveParticlesFinish) {
    settings.loop = true;
    settings.rate = 20;
    auto& child = Node::Create("Child", &node).Add<ParticleSystem>();
    child.Settings() = settings;
    Run(5);
    // At 20 per second, about 20 alive means that each lives for one second.
    EXPECT_NEAR(child.Particles().size(), 20, 1);

    system.Stop();
    // With no new ones, half a second removes the older half; the 0.6 s simulated next outlasts
    // the rest.
    Run(0.5f);
    EXPECT_NEAR(child.Particles().size(), 10, 1);
    system.Simulate(0.6f);
    EXPECT_FALSE(system.IsPlaying() || child.IsPlaying());
}

TEST_F(ParticleSystemTest, AWorldSpaceTrailIsSpreadAlongTheWayAndStaysBehind) {
    settings.worldSpace = true;
    settings.spacing = 25;
    // Lets the trail start at the origin before the node jumps.
    Run(0.02f);
    node.SetPosition({100, 0});
    Run(0.1f);

    std::vector<float> places;
    for (const auto& particle : system.Particles()) places.push_back(particle.position.x);
    // The jump of 100 is filled at steps of 25, and the later frames without movement add nothing.
    EXPECT_THAT(places, testing::UnorderedElementsAre(25, 50, 75, 100));
}

}  // namespace
}  // namespace engine
