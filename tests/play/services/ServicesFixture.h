#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "support/Services.h"

namespace support {

/// The real game, with its reports read back from the event file.
class ServicesFixture : public GameTest {
protected:
    /// Starts and clears away what the main board opens and reports by itself.
    void StartQuietly(std::string_view profile = R"({"currentLevelId": 3, "currentLevelXml": 3})") {
        Start(profile);
        Wait(2);
        Dialogs().RemoveAllDialogs();
        Reports();
    }

    /// The lines added since the last call, each as "sink name key=value ..." with texts in quotes.
    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        std::ifstream file(dataFolder / "events.jsonl");
        for (std::string line; std::getline(file, line);) {
            const auto event = nlohmann::ordered_json::parse(line);
            std::string report = event["sink"].get<std::string>() + " " + event["name"].get<std::string>();
            for (const auto& [key, value] : event["params"].items()) report += " " + key + "=" + value.dump();
            reports.push_back(report);
        }
        reports.erase(reports.begin(), reports.begin() + std::exchange(_countRead, reports.size()));
        return reports;
    }

    std::string FileText(const std::string& name) const { return platform::ReadFile(dataFolder / name).value_or(""); }

    /// A callback that notes its name in `calls`.
    engine::Callback Noting(std::string name) {
        return {this, [this, name] { calls.push_back(name); }};
    }

    std::vector<std::string> calls;

private:
    std::size_t _countRead = 0;
};

}  // namespace support
