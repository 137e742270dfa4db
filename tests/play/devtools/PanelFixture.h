#pragma once

#include "play/services/ServicesFixture.h"

namespace support {

/// The game on a tester's device.
class PanelFixture : public ServicesFixture {
protected:
    PanelFixture() { ListTesters(R"({"cheaters": {"cheaters": [{"name": "Ann", "key": "virtual-device"}]}})"); }

    void ListTesters(std::string_view config) { dataFolder.Write("remote_config.json", config); }

    void OpenPanel() {
        PressKey(engine::Key::Backquote);
        Wait(0.5f);
    }
    void Press(const std::string& button) { TapControl("Cheater/" + button); }

    /// Replaces an input's text, key by key.
    void Enter(const std::string& input, std::string_view text) {
        Press(input + "Input");
        for (int i = 0; i < 10; ++i) PressKey(engine::Key::Backspace);
        for (const char key : text) Type({key});
    }
};

}  // namespace support
