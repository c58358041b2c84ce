/*
 * Runs the money and score container against real files in a temporary data directory and checks
 * when it loads, when it writes and how it goes on without a usable file. A test typically puts a
 * serializer and a container on a game object, calls Model() to load, and then moves time with
 * Frame() or sends pause, quit or disable. Results are checked in the container and also in the
 * bytes on disk, which a separate codec decodes. The savings counter runs on through a test, so
 * several tests compare it with a value noted earlier.
 */
#include "Models.h"
#include "SaveFolder.h"

#include "Plugins/App/Persistence/MoneyAndScores/PersistentHighScoreStorage.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyStorage.h"
#include "Plugins/Persistence/SecureModelSerializer.h"

#include "Engine/Core/GameObject.h"

#include <unistd.h>

using game::MoneyAndScoreModel;
using game::PersistentMoneyAndScoreContainer;
using game::SecureModelSerializer;
using game::WriteIntervalType;

namespace {

using Encryption = SecureModelSerializer::Encryption;

class Containers : public SaveFolder {
public:  // the case table below builds through these
    static constexpr const char* kFile = "money.save";

    // savings is declared after world and would end its life first. Resetting the world here means
    // that a Saving handler run during teardown still finds the counter.
    ~Containers() override { world.reset(); }

    // The extra arguments go to the serializer, which is put on the object before the container
    // that needs it. Containers built here all add to the one savings counter.
    template <class Serializer = game::BinaryModelSerializer, class... Args>
    PersistentMoneyAndScoreContainer& Container(WriteIntervalType type, float interval, Args&&... args) {
        engine::GameObject& object = world->CreateGameObject("Money");
        object.AddComponent<Serializer>(std::forward<Args>(args)...);
        auto& container = object.AddComponent<PersistentMoneyAndScoreContainer>(type, interval);
        container.Saving().Subscribe([this] { ++savings; });
        return container;
    }
    PersistentMoneyAndScoreContainer& Container() {
        return Container(WriteIntervalType::Frames, 1.0f, kFile);
    }

    // The money the file holds now, as a fresh load would see it.
    std::int64_t StoredMoney(game::ModelForm form = game::ModelForm::Binary) const {
        // The form has to match the serializer that wrote the file; the default fits Container()
        // without arguments.
        return persistence_test::CodecFor(form).Decode<MoneyAndScoreModel>(Read(dir / kFile)).Money;
    }
    void Frame(float dt = 0.1f) { world->RunFrame(dt); }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    int savings = 0;
};

TEST_F(Containers, AFirstRunMakesTheFreshModelAndAChangeIsWrittenInThatFramesLatePhase) {
    auto& container = Container();
    EXPECT_FALSE(std::filesystem::exists(dir / kFile));
    EXPECT_EQ(container.Model().Money, 0);
    EXPECT_EQ(StoredMoney(), 0);  // the fresh model is written at once
    container.Model().Money = 7;
    container.SaveChanges();
    container.Model().Money = 8;
    container.SaveChanges();
    const int before = savings;
    Frame();
    EXPECT_EQ(savings - before, 1);  // two changes, one write
    EXPECT_EQ(StoredMoney(), 8);
    EXPECT_FALSE(container.SaveScheduled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Containers, SecondsIntervalsOnUnscaledTimeWriteAboutOnceAnInterval) {
    auto& container = Container(WriteIntervalType::Seconds, 2.0f, kFile);
    // The first load writes the fresh model, so it is done before the counting starts.
    container.Model();
    // Scaled time now stands still, so only unscaled time can bring writes: 60 frames of 0.1 s at
    // an interval of 2 s give 3.
    world->GetTime().SetTimeScale(0.0f);
    const int before = savings;
    for (int frame = 0; frame < 60; ++frame) {  // six seconds of real time
        container.Model().Money = frame;
        container.SaveChanges();
        Frame();
    }
    EXPECT_EQ(savings - before, 3);
}

TEST_F(Containers, PauseWritesAPendingChangeAndQuitThenDisableWritesOnce) {
    auto& container = Container();
    container.Model().Money = 5;
    container.SaveChanges();
    world->SendApplicationPause(true);
    EXPECT_EQ(StoredMoney(), 5);
    EXPECT_FALSE(container.SaveScheduled());
    container.Model().Money = 6;  // assigning does not schedule
    Frame();
    EXPECT_EQ(StoredMoney(), 5);
    const int before = savings;
    // Quit writes the loaded model although no save is scheduled, and disabling afterwards adds no
    // second write.
    world->SendApplicationQuit();
    EXPECT_EQ(StoredMoney(), 6);
    container.SetEnabled(false);
    EXPECT_EQ(savings - before, 1);
}

TEST_F(Containers, ANeverLoadedModelWritesNothingButSavingIsRaised) {
    auto& container = Container();
    container.SetEnabled(false);
    EXPECT_EQ(savings, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / kFile));
}

TEST_F(Containers, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    auto& container = Container();
    container.Model().Money = 1;
    container.SaveChanges();
    Frame();
    // A directory where the temporary file goes makes the next write fail.
    const std::filesystem::path blocker = dir / (std::string(kFile) + ".tmp." + std::to_string(::getpid()));
    // The name must equal the one the writer builds from file name and process id,
    // money.save.tmp.4711 for process 4711, or the write would go through.
    std::filesystem::create_directory(blocker);
    container.Model().Money = 2;
    container.SaveChanges();
    Frame();
    EXPECT_EQ(StoredMoney(), 1);
    EXPECT_TRUE(container.SaveScheduled());
    EXPECT_TRUE(ErrorMentions("could not save"));
    std::filesystem::remove(blocker);
    // There is no new SaveChanges() here: the request left pending by the failed write is what
    // brings the 2 to disk.
    Frame();
    EXPECT_EQ(StoredMoney(), 2);
    EXPECT_FALSE(container.SaveScheduled());
}

TEST_F(Containers, AnEncryptedSaveReadsBackOnTheSameDeviceOnly) {
    // Each run of the game: a new world whose container reads the file as a device would.
    const auto run = [this](const char* deviceId) -> PersistentMoneyAndScoreContainer& {
        // This destroys the previous world, so a container reference from an earlier run must not
        // be used afterwards.
        world = std::make_unique<engine::World>();
        // The lambda keeps the pointer and not the text, so deviceId must outlive the world; the
        // callers pass constants.
        return Container<SecureModelSerializer>(
            WriteIntervalType::Frames, 1.0f, kFile, Encryption::RijndaelManaged,
            game::KeyDerivation::DeviceIdUtf16, [deviceId] { return std::string(deviceId); });
    };
    run(persistence_test::kDeviceId).Model().Money = 42;
    // The assignment above schedules nothing, so it is the quit that writes the 42.
    world->SendApplicationQuit();
    EXPECT_EQ(run(persistence_test::kDeviceId).Model().Money, 42);
    // Another id gives another key, so the file counts as damaged: it is set aside and a fresh
    // model with 0 is served.
    EXPECT_EQ(run("fedcba9876543210fedcba9876543210").Model().Money, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "money.save.corrupt"));
    // The key is derived from the device id, so the log must not show it; half of the id is enough
    // to fail the check.
    for (const std::string& line : errors) {
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
    }
}

// None of these may stop the game: each serves a model from memory and says why.
TEST_F(Containers, WithoutAUsableFileTheModelLivesInMemory) {
    struct Case {
        const char* name;
        std::function<PersistentMoneyAndScoreContainer&(Containers&)> make;
        const char* error;
    };
    const Case cases[] = {
        {"no serializer",
         [](Containers& t) -> PersistentMoneyAndScoreContainer& {
             return t.world->CreateGameObject("Bare").AddComponent<PersistentMoneyAndScoreContainer>();
         },
         "Bare requires a game::ModelSerializer."},
        {"short device id",
         [](Containers& t) -> PersistentMoneyAndScoreContainer& {
             return t.Container<SecureModelSerializer>(
                 WriteIntervalType::Frames, 1.0f, "short.save", Encryption::RijndaelManaged,
                 game::KeyDerivation::DeviceIdUtf16, [] { return "abc"; });
         },
         "too short"},
        {"slash", [](Containers & t) -> auto& {return t.Container(WriteIntervalType::Frames, 1, "a/b.save");
}
, "plain name"
}  // namespace
, {"dots", [](Containers& t) -> auto& {return t.Container(WriteIntervalType::Frames, 1, "..save");
}
, "plain name"
}
, {"shared file", [](Containers& t) -> auto& {t.Container(WriteIntervalType::Frames, 1, "twice.save");
// The first container holds the file, so the second one, which is returned, has to do without
// storage.
return t.Container(WriteIntervalType::Frames, 1, "twice.save");
}
, "another container"
}
,
}
;
for (const Case& c : cases) {
    // A message left from an earlier case could satisfy the check of this one. The world is not
    // renewed, so containers of earlier cases stay alive and hold their files.
    errors.clear();
    auto& container = c.make(*this);
    EXPECT_FALSE(container.HasStorage()) << c.name;
    container.Model().Money = 9;
    container.SaveChanges();
    Frame();
    EXPECT_EQ(container.Model().Money, 9) << c.name;
    EXPECT_TRUE(ErrorMentions(c.error)) << c.name;
}
EXPECT_FALSE(std::filesystem::exists(dir / "short.save"));
}

TEST_F(Containers, MoneyStorageWritesAndTellsOnlyRealChanges) {
    engine::GameObject& object = world->CreateGameObject("Storages");
    engine::GameObject& child = world->CreateGameObject("Money And Scores");
    // The storages sit on the parent and work through the container on its child.
    child.GetTransform().SetParent(&object.GetTransform(), false);
    child.AddComponent<game::BinaryModelSerializer>(kFile);
    auto& container = child.AddComponent<PersistentMoneyAndScoreContainer>();
    auto& money = object.AddComponent<game::PersistentMoneyStorage>();
    auto& scores = object.AddComponent<game::PersistentHighScoreStorage>();
    int changes = 0;
    money.MoneyChanged().Subscribe([&](game::MoneyStorageBase&) { ++changes; });
    // A fresh model already holds 0, so this is no change: no event and no scheduled save.
    money.SetMoney(0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(container.SaveScheduled());
    money.SetMoney(120);
    scores.SetTimerHighScore(300);
    scores.SetCreativeViolenceHighScore(5000);
    // The score setters do not raise MoneyChanged, so only the 120 counts. The next frame stores
    // all three values.
    EXPECT_EQ(changes, 1);
    Frame();
    const auto stored =
        persistence_test::CodecFor(game::ModelForm::Binary).Decode<MoneyAndScoreModel>(Read(dir / kFile));
    EXPECT_EQ(stored.Money, 120);
    EXPECT_EQ(stored.TimerHighScore, 300);
    EXPECT_EQ(stored.CreativeViolenceHighScore, 5000);
    EXPECT_EQ(money.Money(), 120);
    EXPECT_EQ(scores.CreativeViolenceHighScore(), 5000);
}

}  // namespace
