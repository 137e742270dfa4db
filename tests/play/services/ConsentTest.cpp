/*
 * Starts the game as devices in different countries and checks whether consent is asked for, which
 * answer ends up under gdrp_consent in prefs.json and which flag the ads receive. The options have
 * to be set before the start, since they decide whether the dialog appears. FlagsHandedOn() and
 * Reports() hand over what is new since their last call, so the places where they are called
 * divide one phase from the next. The last test parses the dialog's texts without a game.
 */
#include "engine/scene/Scene.h"
#include "play/services/ServicesFixture.h"
#include "services/ServiceSettings.h"
#include "services/consent/UserConsentController.h"

namespace {

using namespace testing;

class ConsentTest : public support::ServicesFixture {
protected:
    // An absent key reads as an empty text, meaning that no answer is stored. The file itself must
    // exist by then, as parsing nothing throws.
    std::string Stored() const { return nlohmann::json::parse(FileText("prefs.json")).value("gdrp_consent", ""); }

    /// What the ads were told since the last call.
    std::vector<bool> FlagsHandedOn() {
        std::vector<bool> flags;
        for (const auto& event : Activities("ads")) {
            if (event.name == "consent") flags.push_back(std::get<bool>(event.params.at("value")));
        }
        return flags;
    }
    void ExpectTextsFit() {
        // An empty text fails too, because that is what UserConsentTexts gives for an id it has no
        // line for.
        for (const auto& text : harness::VisibleTexts()) EXPECT_FALSE(text.overflows || text.text.empty()) << text.path;
    }
};

TEST_F(ConsentTest, AFirstStartInGermanyWaitsForTheAnswerAndAsksOnlyOnce) {
    options.device.country = "de";
    Start();
    Shot("consent");
    ExpectTextsFit();
    TapControl("PrivacyPolicy");
    EXPECT_THAT(Events("url"), ElementsAre("https://www.orvanta.example/index.php/privacy-policy"));
    // Reading the policy is no answer, so the game must still be held at the loader.
    EXPECT_EQ(engine::Scene::CurrentName(), "Loader");
    EXPECT_THAT(Reports(), ElementsAre(StartsWith("analytics session_start")));

    Restart();
    EXPECT_EQ(Stored(), "WasRequested");
    EXPECT_THAT(FlagsHandedOn(), IsEmpty());
    // Drains the reports of the restart, so that app_login below is known to come from the tap.
    Reports();
    TapControl("Agree");
    EXPECT_EQ(Stored(), "Consent");
    EXPECT_THAT(Reports(), ElementsAre("attribution app_login"));

    Restart();
    EXPECT_EQ(engine::Scene::CurrentName(), "Main");
    // Last read before the tap, so this spans both the answer and the restart after it.
    EXPECT_THAT(FlagsHandedOn(), ElementsAre(true, true));
}

TEST_F(ConsentTest, ARefusalInTheWideRussianLayoutReachesTheAds) {
    options.device.country = "lv";
    options.device.language = platform::SystemLanguage::Russian;
    options.screen = {2560, 1920};
    // A stored value that is no known answer must not count as one; the dialog still has to open.
    Store("gdrp_consent", "Perhaps");
    Start();
    Shot("consent_wide");
    ExpectTextsFit();
    EXPECT_GT(harness::FindNode("DialogLayer/Panel")->Size().x, 1080);
    EXPECT_EQ(TextOf("Reject/Label"), "Отказаться");
    TapControl("Reject");
    EXPECT_EQ(Stored(), "Refusal");
    EXPECT_THAT(FlagsHandedOn(), ElementsAre(false));

    // The answer to the iOS tracking prompt replaces the refusal stored just before.
    services::UserConsentController::Instance->AppTrackingTransparencyResponse(
        "ATTrackingManagerAuthorizationStatusAuthorized");
    EXPECT_EQ(Stored(), "Consent");
}

TEST_F(ConsentTest, AFirstStartElsewhereAsksNothingAndLeaksNoKey) {
    std::string log;
    engine::Object reader;
    engine::Logger::OnLine.Subscribe(&reader, [&](engine::LogLevel, std::string_view line) { log += line; });
    // StartQuietly() would drain the very reports that are checked here.
    Launch(options);
    Step();
    EXPECT_THAT(Reports(), ElementsAre(R"(analytics session_start user_id="virtual-device")", "attribution app_login"));
    EXPECT_THAT(FlagsHandedOn(), ElementsAre(false));
    EXPECT_EQ(Stored(), "");

    const auto& settings = services::ServiceSettings::Instance();
    for (const std::string& key : {settings.AnalyticsApplicationKey, settings.AnalyticsSecretKey}) {
        EXPECT_THAT(log + FileText("events.jsonl"), Not(HasSubstr(key)));
    }
}

TEST(ConsentTextsTest, ReadsLinesOfAnIdAndAText) {
    // A later line for the same id wins, a written \n becomes a line break, and trailing blanks
    // go. A line whose id is no number lands under 0. Lines that hold a web address, start with a
    // blank or have no text are skipped.
    const services::UserConsentTexts texts(
        "1 old\r\n1 new\n12 First\\nSecond \n2 see http://x\n 3 indented\n4\nx stray");
    EXPECT_EQ(texts.GetText(1), "new");
    EXPECT_EQ(texts.GetText(12), "First\nSecond");
    EXPECT_EQ(texts.GetText(0), "stray");
    for (const int skipped : {2, 3, 4}) EXPECT_EQ(texts.GetText(skipped), "");
}

}  // namespace
