#include "engine/scene/Scene.h"
#include "harness/Command.h"
#include "platform/Platform.h"

namespace harness {

namespace {

Json SavedProfile() {
    const Json profile = Json::parse(platform::Platform::Current().preferences.GetString("profile"), nullptr, false);
    return profile.is_discarded() ? Json() : profile;
}

const Command::Registration state("state", [](Command& command) {
    command.answer.update({{"board", engine::Scene::CurrentName() == "Main" ? "main" : "loader"},
                           {"boardState", nullptr},
                           {"screen", nullptr},
                           {"dialogs", Json::array()},
                           {"queued", 0},
                           {"tutorial", nullptr},
                           {"chips", Json::array()},
                           {"deck", Json::array()},
                           {"profile", SavedProfile()}});
});

}  // namespace

}  // namespace harness
