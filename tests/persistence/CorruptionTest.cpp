/*
 * Feeds the money container damaged saves in four storage forms and checks that it neither loads
 * them nor loses their bytes. Table() lists the kinds of damage as functions from good bytes to
 * bad ones. The main test encodes a known model, damages it, writes it as money.save and lets a
 * container made by Open() load it. It then looks for three things: a fresh model, an exact copy
 * of the damaged bytes beside the save, and an error naming that copy. The last test blocks the
 * place of the copy and expects the save to stay untouched.
 */
#include "Models.h"
#include "SaveFolder.h"

#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/Persistence/SecureModelSerializer.h"

#include "Engine/Core/GameObject.h"

#include <functional>
#include <memory>

using game::ModelForm;
using namespace persistence_test;

namespace {

using Encryption = game::SecureModelSerializer::Encryption;
using Damage = std::function<std::string(std::string)>;

// One way to spoil a save: damage receives the correct bytes of a model in this form and returns
// what goes to disk. It may ignore its input, as the empty case does.
struct Corruption {
    const char* name;
    ModelForm form;
    Damage damage;
};

std::string Truncate(std::string bytes, std::size_t keep) {
    return bytes.substr(0, std::min(keep, bytes.size()));
}
std::string Flip(std::string bytes, std::size_t at, int bit) {
    // The modulo wraps offsets past the end, so one list of offsets serves saves of different
    // lengths: 63 in a 60-byte save hits byte 3. The bytes must not be empty, since a remainder by
    // 0 is undefined.
    bytes[at % bytes.size()] = static_cast<char>(bytes[at % bytes.size()] ^ (1 << bit));
    return bytes;
}
// The binary frame: magic (4), version (4), name length (4), name, payload length (4), payload, CRC (4).
std::size_t PayloadLengthOffset() {
    // Three fields of 4 bytes come before the name, so a 10-character name would put the payload
    // length at 22.
    return 12 + std::string_view(game::MoneyAndScoreModel::kTypeName).size();
}

std::vector<Corruption> Table() {
    std::vector<Corruption> table;
    for (ModelForm form :
         {ModelForm::Binary, ModelForm::Xml, ModelForm::Base64, ModelForm::RijndaelManaged}) {
        table.push_back({"empty", form, [](std::string) { return std::string(); }});
        // In the binary frame 1 ends inside the magic and 5 inside the version. In the encrypted
        // form 16 leaves the IV alone and 31 ends in the middle of a block.
        for (std::size_t keep : {1u, 5u, 16u, 31u}) {
            table.push_back({"truncated", form, [keep](std::string b) { return Truncate(b, keep); }});
        }
        table.push_back(
            {"last two bytes cut", form, [](std::string b) { return Truncate(b, b.size() - 2); }});
        // These bytes are well formed, so only the type of the stored model can give them away.
        table.push_back({"another model", form,
                         [form](std::string) { return CodecFor(form).Encode(game::SkinsModel{}); }});
    }
    // Xml is not among the bit flips: flipping bit 0 of the character '4' gives '5', which still
    // reads as a number.
    for (ModelForm form : {ModelForm::Binary, ModelForm::Base64, ModelForm::RijndaelManaged}) {
        for (std::size_t at : {0u, 3u, 17u, 40u, 63u}) {
            for (int bit : {0, 6})
                table.push_back({"flipped bit", form, [at, bit](std::string b) { return Flip(b, at, bit); }});
        }
    }
    table.push_back({"bad magic", ModelForm::Binary, [](std::string b) { return "XXXX" + b.substr(4); }});
    // Byte 5 lies in the version field, which covers bytes 4 to 7.
    table.push_back({"bad version", ModelForm::Binary, [](std::string b) { return Flip(b, 5, 3); }});
    table.push_back({"huge payload length", ModelForm::Binary, [](std::string b) {
                         // Read with the low byte first this is 2147483647, far more than the
                         // bytes that follow.
                         b.replace(PayloadLengthOffset(), 4, "\xff\xff\xff\x7f");
                         return b;
                     }});
    table.push_back({"huge name length", ModelForm::Binary, [](std::string b) {
                         b.replace(8, 4, "\xff\xff\xff\xff");
                         return b;
                     }});
    table.push_back({"bytes after the frame", ModelForm::Binary, [](std::string b) { return b + "x"; }});
    table.push_back({"not XML", ModelForm::Xml, [](std::string) { return std::string("{\"Money\": 5}"); }});
    // Searching from index 2 passes over a '<' that opens the text. Flipping bit 1 of the next
    // tag's first letter would turn an M into an O.
    table.push_back(
        {"root renamed", ModelForm::Xml, [](std::string b) { return Flip(b, b.find('<', 2) + 1, 1); }});
    // "<Money>" has 7 characters, so the edit hits the first digit of 123456789. The other eight
    // digits stay behind the nines, and the number is too large for 64 bits.
    table.push_back({"number out of range", ModelForm::Xml, [](std::string b) {
                         return b.replace(b.find("<Money>") + 7, 1, "99999999999999999999");
                     }});
    table.push_back({"text for a number", ModelForm::Xml,
                     [](std::string b) { return b.replace(b.find("<Money>") + 7, 1, "five"); }});
    table.push_back({"non-Base64 text", ModelForm::Base64,
                     [](std::string) { return std::string("not base64 at all!"); }});
    table.push_back({"padding in the middle", ModelForm::Base64, [](std::string b) {
                         b[4] = '=';
                         return b;
                     }});
    // A single character before the padding carries 6 bits, too few for a byte.
    table.push_back({"three padding characters", ModelForm::Base64,
                     [](std::string b) { return b.substr(0, b.size() - 4) + "A==="; }});
    table.push_back({"not a multiple of 16", ModelForm::RijndaelManaged,
                     [](std::string b) { return Truncate(b, b.size() - 5); }});
    table.push_back(
        {"only the IV", ModelForm::RijndaelManaged, [](std::string b) { return Truncate(b, 16); }});
    table.push_back({"last block replaced", ModelForm::RijndaelManaged,
                     [](std::string b) { return b.replace(b.size() - 16, 16, std::string(16, '\x5a')); }});
    return table;
}

class Corrupted : public SaveFolder {
protected:
    // The encrypted case must use the same device id and derivation as CodecFor(), or container
    // and test could not read each other's files. The caller owns the world and so decides when
    // the container goes away.
    game::PersistentMoneyAndScoreContainer& Open(engine::World& world, ModelForm form) {
        engine::GameObject& object = world.CreateGameObject("Money");
        switch (form) {
            case ModelForm::Binary:
                object.AddComponent<game::BinaryModelSerializer>("money.save");
                break;
            case ModelForm::Xml:
                object.AddComponent<game::XmlModelSerializer>("money.save");
                break;
            case ModelForm::Base64:
                object.AddComponent<game::SecureModelSerializer>("money.save", Encryption::Base64);
                break;
            case ModelForm::RijndaelManaged:
                object.AddComponent<game::SecureModelSerializer>("money.save", Encryption::RijndaelManaged,
                                                                 game::KeyDerivation::DeviceIdUtf16,
                                                                 [] { return std::string(kDeviceId); });
                break;
        }
        return object.AddComponent<game::PersistentMoneyAndScoreContainer>();
    }
};

// Each damaged save loads as a fresh model, without a crash, and the damaged bytes are kept
// beside it under a name the error gives.
TEST_F(Corrupted, EveryDamagedFileIsKeptAsideAndReported) {
    const std::filesystem::path save = dir / "money.save";
    const std::filesystem::path aside = dir / "money.save.corrupt";
    int cases = 0;
    for (const Corruption& c : Table()) {
        game::MoneyAndScoreModel model;
        // The value is not 0, so a 0 read later proves that the damaged save was not taken over.
        model.Money = 123456789;
        model.TimerHighScore = 77;
        const std::string damaged = c.damage(CodecFor(c.form).Encode(model));
        Write(save, damaged);
        // A copy left by the previous case must not pass for the one this case should produce.
        std::filesystem::remove(aside);
        errors.clear();
        const std::string label = std::string(c.name) + " form " + std::to_string(static_cast<int>(c.form));
        {
            // The world ends with this block, so the checks below see the files as they are after
            // its teardown.
            engine::World world;
            auto& container = Open(world, c.form);
            EXPECT_EQ(container.Model().Money, 0) << label;
        }
        EXPECT_EQ(Read(aside), damaged) << label;
        EXPECT_TRUE(ErrorMentions(aside.string())) << label;
        EXPECT_EQ(CodecFor(c.form).Decode<game::MoneyAndScoreModel>(Read(save)).Money, 0) << label;
        ++cases;
    }
    RecordProperty("corruption_cases", cases);
    std::cout << "corruption cases: " << cases << "\n";
}

// A damaged save whose aside copy cannot be made is left alone: the game plays from memory.
TEST_F(Corrupted, AFileThatCannotBeSetAsideIsNotWrittenOver) {
    const std::filesystem::path save = dir / "money.save";
    Write(save, "damaged");
    // A directory with something in it holds the name of the copy, so a file can be neither
    // renamed onto it nor written there.
    std::filesystem::create_directories(dir / "money.save.corrupt" / "occupied");
    {
        engine::World world;
        auto& container = Open(world, ModelForm::Binary);
        container.Model().Money = 3;
        container.SaveChanges();
        world.RunFrame(0.1f);
        EXPECT_FALSE(container.HasStorage());
    }
    EXPECT_EQ(Read(save), "damaged");
    EXPECT_TRUE(ErrorMentions("could not be set aside"));
}

}  // namespace
