/*
 * Round-trips one sample value through the binary, JSON and XML forms, then feeds the readers cut,
 * mutated and hostile input. The structs list their fields in Describe, and the forms write and
 * read by that list. None of the structs has an equality operator, so whole values are compared by
 * their JSON text. Fuzz puts the binary and JSON readers through the same damage and expects a
 * FormError or a normal return.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/data/Base64.h"
#include "engine/data/BinaryForm.h"
#include "engine/data/JsonForm.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/XmlReader.h"
#include "engine/data/XmlWriter.h"

namespace gf {
namespace {

enum class Trait { Attack = 1, Defense = 2 };
GF_ENUM(Trait, Attack, Defense);

struct Bird {
    int64_t id = 0;
    std::string name;
    OrderedMap<Trait, float> traits;
    std::vector<std::shared_ptr<Bird>> chicks;

    void Describe(Fields& fields) { GF_FIELDS(fields, id, name, traits, chicks); }
};

struct Farm {
    std::shared_ptr<Bird> favourite;
    OrderedMap<int, std::shared_ptr<Bird>> pens;
    std::optional<Vec2> gate;
    double gold = 0;
    bool open = false;

    void Describe(Fields& fields) { GF_FIELDS(fields, favourite, pens, gate, gold, open); }
};

// Farm as a later version declares it.
namespace later {
struct Barn {
    int hay = 5;
    void Describe(Fields& fields) { GF_FIELDS(fields, hay); }
};
// Fields come in another order under the same class name, so a save of the first Farm is matched
// to them by name. The defaults 1 and 5 are not zero, which lets a test tell a field set to zero
// from one left alone.
struct Farm {
    bool open = false;
    int level = 1;
    Barn barn;
    OrderedMap<int, std::shared_ptr<Bird>> pens;
    void Describe(Fields& fields) { GF_FIELDS(fields, open, level, barn, pens); }
};
}  // namespace later

Farm SampleFarm() {
    // The one bird stands as favourite and in pens 9 and 5, pen 2 is null, and the keys are out of
    // order, so sorting or copying would show. 1e15 + 0.5 is exact in a double but not in a float.
    const auto bird = std::make_shared<Bird>(
        Bird{INT64_MIN + 1, "芦花\"鸡", {{Trait::Defense, 0.1f}, {Trait::Attack, 2}}, {std::make_shared<Bird>()}});
    return {bird, {{9, bird}, {2, nullptr}, {5, bird}}, Vec2(1.5f, -2), 1e15 + 0.5, true};
}

TEST(BinaryFormTest, KeepsValuesOrderAndSharing) {
    Farm farm;
    EXPECT_TRUE(BinaryForm::Read(BinaryForm::Write(SampleFarm()), farm).empty());
    EXPECT_EQ(JsonForm::Write(farm), JsonForm::Write(SampleFarm()));
    EXPECT_EQ(farm.pens.at(9), farm.favourite);
}

TEST(BinaryFormTest, OldSavesStayReadable) {
    Bird bird;
    // Spelled out as bytes, so a change made to writer and reader alike still fails here. The
    // literal may hold no zero byte, since the view ends at the first.
    BinaryForm::Read(std::string_view("GFB1\4Bird\x09\2\2id\3\x83\1\4name\6\2ab"), bird);
    EXPECT_EQ(bird.id, -66);
    EXPECT_EQ(bird.name, "ab");
}

TEST(BinaryFormTest, DroppedFieldsAreSkippedAndNewOnesReadAsZero) {
    later::Farm farm;
    EXPECT_EQ(BinaryForm::Read(BinaryForm::Write(SampleFarm()), farm),
              (BinaryForm::UnknownFields{"favourite", "gate", "gold"}));
    EXPECT_TRUE(farm.open);
    EXPECT_EQ(farm.level, 0);
    EXPECT_EQ(farm.barn.hay, 0);
    EXPECT_EQ(farm.pens.at(9)->id, INT64_MIN + 1);
    // Farm describes favourite before pens, so the bird is first met in a field that is skipped,
    // and the pens must still find it.
    EXPECT_EQ(farm.pens.at(9), farm.pens.at(5));
}

TEST(BinaryFormTest, RefusesOtherClassesCyclesAndHostileShapes) {
    Bird bird;
    EXPECT_THROW(BinaryForm::Read(BinaryForm::Write(SampleFarm()), bird), FormError);

    const std::string head = "GFB1\4Bird";
    std::string deep = head, deepUnknown = head + "\x09\1\1x";
    for (int i = 0; i < 100'000; ++i) {
        // The zero is added as a char because inside the literal it would end the string. At
        // 100'000 levels a reader without a depth limit would run out of stack, in known fields
        // and in skipped ones alike.
        deep += std::string("\x09\1\6chicks\7\1\x0a") + '\0';
        deepUnknown += "\7\1";
    }
    const std::string huge = head + "\x09\1\6chicks\7\xff\xff\xff\xff\xff\x0f";
    const std::string ownParent = head + "\x09\1\6chicks\7\1\x0a" + '\0' + "\x09\1\6chicks\7\1\x0b\x14";
    for (const std::string& bytes : {deep, deepUnknown, huge, ownParent}) {
        EXPECT_THROW(BinaryForm::Read(bytes, bird), FormError);
    }

    const auto loop = std::make_shared<Bird>();
    loop->chicks.push_back(loop);
    EXPECT_THROW(BinaryForm::Write(*loop), FormError);
    // Breaks the cycle, or the bird would keep itself alive and leak.
    loop->chicks.clear();
}

std::string Mutated(std::string bytes, Random& random) {
    const auto place = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
    // At most four edits take out at most 8 bytes each, so the input must be longer than 32 bytes
    // for place to have something left to pick from.
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
        const int at = place(), from = place();
        switch (random.Range(0, 4)) {
            case 0: bytes[at] = static_cast<char>(random.Range(0, 256)); break;
            case 1: bytes[at] = static_cast<char>(random.Range(0, 12)); break;
            case 2: bytes.erase(at, random.Range(1, 8)); break;
            default: bytes.insert(at, bytes.substr(from, random.Range(1, 40)));
        }
    }
    return bytes;
}

// Any other exception fails the test, and under the sanitizers so does any bad access.
template <typename ReadFarm>
void Fuzz(const std::string& good, ReadFarm read) {
    // Each proper prefix must be refused, the empty one included, so that a save cut short does
    // not pass for a whole one.
    for (size_t length = 0; length < good.size(); ++length) EXPECT_THROW(read(good.substr(0, length)), FormError);
    Random random(1);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 20'000; ++round) {
        try {
            read(Mutated(good, random));
            ++accepted;
        } catch (const FormError&) {
            ++refused;
        }
    }
    // Guards against an idle run: with nothing accepted or nothing refused, the loop would prove
    // little.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

TEST(BinaryFormTest, SurvivesFuzzing) {
    Fuzz(BinaryForm::Write(SampleFarm()), [](const std::string& bytes) {
        Farm farm;
        BinaryForm::Read(bytes, farm);
    });
}

TEST(JsonFormTest, SurvivesFuzzing) {
    Fuzz(JsonForm::Write(*SampleFarm().favourite), [](const std::string& text) {
        Bird bird;
        JsonForm::Read(text, bird);
    });
}

TEST(JsonFormTest, IsCompactOrderedAndExact) {
    const std::string text = R"({"id":-9223372036854775807,"name":"芦花\"鸡","traits":{"Defense":0.1,"Attack":2.0},)"
                             R"("chicks":[{"id":0,"name":"","traits":{},"chicks":[]}]})";
    // 0.1f is written as the shortest decimal that reads back to the same float, and 2 keeps its
    // .0.
    EXPECT_EQ(JsonForm::Write(*SampleFarm().favourite), text);
    Bird bird;
    JsonForm::Read(text, bird);
    EXPECT_EQ(JsonForm::Write(bird), text);
}

TEST(JsonFormTest, RefusesWhatDoesNotFit) {
    for (const char* text : {R"({"id":1.5})", R"({"id":9223372036854775808})", R"({"name":3})", R"({"chicks":{}})",
                             R"({"traits":{"Luck":1}})", R"({"traits":{"Attack":1e300}})", "[]", ""}) {
        Bird bird;
        EXPECT_THROW(JsonForm::Read(text, bird), FormError) << text;
    }
    Bird bird;
    EXPECT_THROW(JsonForm::Read("{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", bird),
                 FormError);
}

TEST(XmlWriterTest, WritesWhatTheRecordReaderReads) {
    const std::string text = XmlWriter::Write("Farm", FieldOf(SampleFarm()));
    EXPECT_NE(text.find(R"(<key value="Defense" />)"), std::string::npos) << text;
    Farm farm;
    XmlReader::ReadDocument("farm", text, FieldOf(farm));
    EXPECT_EQ(JsonForm::Write(farm), JsonForm::Write(SampleFarm()));
}

TEST(XmlWriterTest, ADictionaryRefusesARepeatedKeyAndAStrayElement) {
    const std::string item = R"(<item><key value="1"/><value value="true"/></item>)";
    OrderedMap<int, bool> flags;
    const auto read = [&](const std::string& items) {
        XmlReader::ReadDocument("flags", "<Flags>" + items + "</Flags>", FieldOf(flags));
    };
    read(item);
    EXPECT_TRUE(flags.at(1));
    EXPECT_ANY_THROW(read(item + item));
    EXPECT_ANY_THROW(read(R"(<item><key value="1"/></item>)"));
}

TEST(Base64Test, PadsAndRefusesOtherText) {
    // The last pair gives its length, since the zero bytes would otherwise end it. Its four bytes
    // make one full group and a rest of one, hence the two pads.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\0\0\0", 4), "/wAAAA=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm9v----", "Z!9v"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
}  // namespace gf
