/*
 * Runs the cloud save code against a small HTTP server on loopback, so that uploads, downloads,
 * adoption and removal pass through real requests. The fixture points ServiceSettings at that
 * server before the game starts, and SignInPlayer() logs a player in through a provider that
 * succeeds at once. A test then makes its calls, pumps Http with AwaitAnswers() until nothing is
 * pending, and looks at the server's copy, the scripts it was asked for or the noted callbacks.
 * The server answers on threads of its own, so its copy and script list are guarded by a mutex.
 * The last test compares saves directly.
 */
#include <httplib.h>

#include "devtools/RemoteSettings.h"
#include "platform/Platform.h"
#include "platform/services/Http.h"
#include "play/services/ServicesFixture.h"
#include "services/ServiceSettings.h"
#include "services/cloud/AuthorizationManager.h"
#include "services/cloud/CloudSaveController.h"
#include "services/cloud/HttpClient.h"
#include "support/Endurance.h"
#include "support/Mutation.h"

namespace {

using namespace services;
using namespace std::chrono_literals;
using namespace testing;
using frame::Root;

// The space, ampersand, equals sign and non-ASCII letter would garble a request that is not
// escaped properly; the server checks that it decodes exactly this text.
const std::string UserId = "ann & bo=ü";

class SignIn final : public IAuthorizationProviders {
public:
    TypeAuthorizationProvider GetTypeProvider() const override { return TypeAuthorizationProvider::EditMode; }
    bool IsLogged() const override { return _isLogged; }
    void Login(Callback onComplete, Callback) override {
        // Set before the callback runs, so that code called from it already sees a signed-in
        // player.
        _isLogged = true;
        onComplete();
    }
    void Logout() override { _isLogged = false; }
    std::string GetUserId() const override { return UserId; }

private:
    bool _isLogged = false;
};

/// The game server on loopback, with one player's copy.
class GameServer {
public:
    GameServer() {
        using httplib::Request, httplib::Response;
        _server.Post(R"(/ombrine_dell/v1/(\w+)\.php)", [this](const Request& request, Response& response) {
            while (isStalled && request.matches[1] == "save_mobile") std::this_thread::sleep_for(1ms);
            // Taken after the stall loop, so that a stalled save does not block the other scripts
            // or the accessors below. A script that is none of the three below still answers, with
            // an empty body.
            const std::lock_guard lock(_mutex);
            EXPECT_EQ(request.get_param_value("uid"), UserId);
            _scripts.push_back(request.matches[1]);
            if (_scripts.back() == "load_mobile") response.body = _copy;
            if (_scripts.back() == "save_mobile") _copy = request.get_param_value("save_data");
            if (_scripts.back() == "remove_account") _copy.clear();
        });
        // The parameter's name needs escaping too, so a value that comes back proves that both
        // names and values survive the trip.
        _server.Get("/ombrine_dell/v1/echo",
                    [](const Request& request, Response& response) { response.body = request.get_param_value("a&b"); });
        // Any free port will do, but it must be bound before the thread starts, because the
        // address is needed as soon as the constructor returns.
        address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~GameServer() {
        // A save held in the stall loop would otherwise never finish, and joining the server's
        // thread would hang.
        isStalled = false;
        _server.stop();
    }

    std::string Copy() {
        const std::lock_guard lock(_mutex);
        return _copy;
    }
    void SetCopy(std::string copy) {
        const std::lock_guard lock(_mutex);
        _copy = std::move(copy);
    }
    std::vector<std::string> Scripts() {
        const std::lock_guard lock(_mutex);
        return _scripts;
    }

    std::string address;
    std::atomic<bool> isStalled = false;

private:
    std::mutex _mutex;
    std::string _copy;
    std::vector<std::string> _scripts;
    httplib::Server _server;
    // Declared last and so destroyed first: the thread is joined while the server, the mutex and
    // the state its handlers use still exist.
    std::jthread _thread;
};

class CloudTest : public support::ServicesFixture {
protected:
    CloudTest() {
        // Must precede the start, so that any request made on the way up already goes to the
        // loopback server.
        ServiceSettings::Instance().ServerHost = server.address;
        StartQuietly();
    }
    ~CloudTest() override { ServiceSettings::Instance() = _settings; }

    static platform::Http& Http() { return *platform::Platform::Current().http; }
    static CloudSaveController& Cloud() { return Root().CloudSaveController(); }

    void SignInPlayer() {
        Root().AuthorizationManager().Register(std::make_unique<SignIn>());
        Root().AuthorizationManager().Login(TypeAuthorizationProvider::EditMode, {});
    }
    /// Runs no frames, so that the game makes no saves of its own meanwhile.
    static void AwaitAnswers() {
        // A callback may start a further request, as when a load is followed by an upload; the
        // loop goes on until that one has been answered as well.
        for (; Http().IsBusy(); std::this_thread::sleep_for(1ms)) Http().Update();
    }
    HttpClient::Handler NotingText(std::string outcome) {
        return {this, [this, outcome](const std::string& text) { calls.push_back(outcome + ": " + text); }};
    }

    GameServer server;

private:
    // Copied before the constructor's body changes the host, so the destructor can undo that and
    // whatever else a test sets.
    ServiceSettings _settings = ServiceSettings::Instance();
};

TEST_F(CloudTest, OnlyASignedInPlayerWhoIsAheadUploadsAndCanRemove) {
    Root().AuthorizationManager().Login(TypeAuthorizationProvider::Apple, Noting("in"), Noting("unsupported"));
    EXPECT_THAT(calls, ElementsAre("unsupported"));
    // Without a signed-in player the save stays local and does not even start a request.
    User().Save(false);
    EXPECT_FALSE(Http().IsBusy());

    SignInPlayer();
    User().SetCountCoins(77, false);
    User().Save(false);
    AwaitAnswers();
    EXPECT_EQ(server.Copy(), User().GetSave(false));
    // Nothing has changed since the upload, so this save loads the server's copy, finds the player
    // no further ahead and stops there. That is why the list ends with load_mobile.
    User().Save(false);
    AwaitAnswers();
    EXPECT_THAT(server.Scripts(), ElementsAre("load_mobile", "save_mobile", "load_mobile"));

    User().SetCountCoins(78, false);
    User().Save(false);
    // Removal and logout both come before any answer to the save has been handled. The upload that
    // would normally follow must not restore the copy.
    Cloud().TryRemoveSave();
    Root().AuthorizationManager().LogoutAll();
    AwaitAnswers();
    EXPECT_EQ(server.Copy(), "") << "a save that was under way must not bring the copy back";
}

TEST_F(CloudTest, AServerCopyThatIsAheadIsAdoptedAfterTheOpenDialog) {
    // StartQuietly() leaves the player at level 3, so level 7 is ahead.
    server.SetCopy(R"({"currentLevelId": 7, "countCoins": 555})");
    SignInPlayer();
    Dialogs().OpenInfoDialog("First", "An earlier notice");
    Cloud().TryRequestSaveFromServer();
    // The answer arrives while the earlier notice is still open, so the cloud dialog has to wait
    // its turn instead of covering it.
    AwaitAnswers();
    Wait(1.5f);
    EXPECT_EQ(TextOf("Message"), "An earlier notice");
    TapControl("Close");
    Wait(2);
    EXPECT_THAT(TextOf("Message"), HasSubstr("in the cloud"));

    // The reference turns false once its object is destroyed. Closing the dialog must replace the
    // whole game root, and User() then reads the adopted profile.
    const engine::Ref<frame::MainController> oldRoot = Root();
    TapControl("Close");
    Wait(3);
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(User().GetCurrentLevelId(), 7);
    EXPECT_EQ(User().GetCountCoins(), 555);
}

TEST_F(CloudTest, ADamagedServerCopyIsRefusedOrPlayable) {
    std::string warnings;
    engine::Object listener;
    engine::Logger::OnLine.Subscribe(&listener, [&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings += line;
    });
    engine::Random dice(support::Seed());
    // Stops at the first failure, so the trace names the copy that caused it.
    for (int left = support::CountMutants(); left > 0 && !HasFailure(); --left) {
        const std::string copy = support::Mutate(support::ProfileAtLevel(30).ToJson(true), dice, dice.Range(1, 5));
        SCOPED_TRACE(copy);
        server.SetCopy(copy);
        Quit();
        // Puts the player back at level 3, which is how a refused copy is recognised below.
        // Warnings from the start itself are dropped afterwards.
        StartQuietly();
        warnings.clear();
        SignInPlayer();
        Cloud().TryRequestSaveFromServer();
        AwaitAnswers();
        // Saves made while the player below is at work then stay local.
        Root().AuthorizationManager().LogoutAll();

        harness::AutoPlayer player(*this);
        EXPECT_TRUE(player.Settle()) << player.Problem();
        // Damage may leave a copy that still parses, and that one may be adopted. Refusal is
        // expected just of text that Parse() rejects; an empty copy is left out, as it is what the
        // server holds before a first upload.
        if (!copy.empty() && !state::ProfileData::Parse(copy)) {
            EXPECT_THAT(warnings, HasSubstr("The server's copy is no profile"));
            EXPECT_EQ(User().GetCurrentLevelId(), 3);
        }
    }
}

TEST_F(CloudTest, ATimeOutFailsOnceAndFreesTheNextUpload) {
    server.isStalled = true;
    Http().timeLimit = 50ms;
    Cloud().Save(UserId, "first", Noting("first saved"), Noting("first failed"));
    // Made while the first upload is still pending, so it is dropped without calling either of its
    // callbacks.
    Cloud().Save(UserId, "dropped", Noting("dropped saved"), Noting("dropped failed"));
    AwaitAnswers();

    server.isStalled = false;
    Http().timeLimit = 20s;
    // This would be dropped as well if the time-out had left the first upload marked as pending.
    Cloud().Save(UserId, "next", Noting("next saved"), Noting("next failed"));
    AwaitAnswers();
    EXPECT_THAT(calls, ElementsAre("first failed", "next saved"));
}

TEST_F(CloudTest, EveryRequestEndsInOneCallback) {
    const auto get = [this](std::string_view script, std::string value) {
        calls.clear();
        HttpClient::GetRequest(script, {{"a&b", value}}, NotingText("ok"), NotingText("failed"));
        // No callback may run inside GetRequest(), not even for an address that can't be used;
        // callers can rely on the answer coming later.
        EXPECT_THAT(calls, IsEmpty());
        AwaitAnswers();
        return calls;
    };
    EXPECT_THAT(get("echo", "x y&z=#+"), ElementsAre("ok: x y&z=#+"));
    EXPECT_THAT(get("nowhere", ""), ElementsAre("failed: The server answered with status 404"));
    // The next answer has 15 characters and so exceeds the limit, which must end in a failure and
    // not in a shortened text.
    Http().sizeLimit = 8;
    EXPECT_THAT(get("echo", "rather too long"), ElementsAre("failed: The answer is too large"));
    for (const char* host : {"http://127.0.0.1:1", "file:///etc", "not an address"}) {
        ServiceSettings::Instance().ServerHost = host;
        EXPECT_THAT(get("echo", ""), ElementsAre(StartsWith("failed"))) << host;
    }
}

TEST_F(CloudTest, TheTesterListCanComeFromAnAddress) {
    const std::string config = R"({"cheaters": {"cheaters": [{"key": "abc"}]}})";
    // The echo route sends its parameter back, so the address itself carries the list. In it a%26b
    // is the escaped name a&b, and the JSON has to be escaped to survive as one value.
    ServiceSettings::Instance().RemoteConfigAddress =
        server.address + "/ombrine_dell/v1/echo?a%26b=" + Http().Escape(config);
    const devtools::RemoteSettings settings;
    EXPECT_FALSE(settings.CheckIsCheater("abc"));
    AwaitAnswers();
    EXPECT_TRUE(settings.CheckIsCheater("abc"));
}

TEST(CompareSavesTest, TheFirstDifferenceDecides) {
    // In order of weight: a save with a value in an earlier field beats one that has a value just
    // in a later field, whatever follows.
    const std::string keys[] = {"currentFarmId", "currentLocationId", "currentLevelId", "countCoins", "bombCount",
                                "addSlotCount",  "shuffleCount",      "boomerangCount", "undoCount"};
    std::vector<std::string> aheadFirst;
    for (const std::string& key : keys) aheadFirst.push_back(fmt::format(R"({{"{}": 2}})", key));
    // A valid but empty profile still ranks above text that is no profile, and that ranks above no
    // text at all.
    aheadFirst.insert(aheadFirst.end(), {"{}", "<html>", ""});

    for (std::size_t a = 0; a < aheadFirst.size(); ++a) {
        for (std::size_t b = 0; b < aheadFirst.size(); ++b) {
            // Gives 1 if the first save stands earlier in the list, -1 if later and 0 against
            // itself. Level (index 2) against coins (index 3) must give 1, and swapping them -1.
            EXPECT_EQ(CloudSaveController::CompareSaves(aheadFirst[a], aheadFirst[b]), (a < b) - (a > b))
                << aheadFirst[a] << " against " << aheadFirst[b];
        }
    }
}

}  // namespace
