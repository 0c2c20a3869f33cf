/*
 * Tests the JSON helpers from text to values and back. Parsing turns bad input into an empty
 * result and one logged error instead of an exception. Reading a field either stores a value of
 * the matching type or returns false and leaves the variable as it was, so callers can preset
 * defaults. Writing keeps the order of ordered records and copes with broken UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"

namespace {

using engine::OrderedJson;
using engine::ParseJson;
using engine::ReadField;
using nlohmann::json;

TEST(JsonTest, BadTextIsOneErrorLineNamingWhatWasRead) {
    const std::string deep(100000, '[');
    // The deep text opens 100000 arrays and closes none, so it must fail without using up the
    // stack. The last one is given its length of 9 because it holds a zero byte, where a plain C
    // string would end.
    for (const std::string& text : std::vector<std::string>{
             "", " ", "{", "{\"a\":}", "nul", "[1,2", "\xff\xfe", "{\"a\":1} trailing", "{'a':1}",
             "[1e99999]", deep, std::string("{\"a\":\"\0\"}", 9)}) {
        // A new capture for each text keeps the error count at one per failure.
        engine::Debug::Capture log;
        std::optional<json> parsed;
        EXPECT_NO_THROW(parsed = ParseJson(text, "the rebinds"));
        EXPECT_FALSE(parsed.has_value()) << text.substr(0, 20);
        ASSERT_EQ(log.Errors(), 1) << text.substr(0, 20);
        const std::string line = log.Lines().front().text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(line.rfind("Could not read the rebinds as JSON: ", 0), 0u) << line;
    }
}

TEST(JsonTest, GoodTextParses) {
    engine::Debug::Capture log;
    const auto parsed = ParseJson(R"({"lightData":[true,false],"health":75.5})", "damage");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["lightData"][1], false);
    const auto ordered = engine::ParseOrderedJson(R"({"b":1,"a":2})", "loadout");
    ASSERT_TRUE(ordered.has_value());
    // The plain json type sorts its keys and would give "a" first.
    EXPECT_EQ(ordered->begin().key(), "b");
    EXPECT_EQ(log.Errors(), 0);
}

TEST(JsonTest, ReadFieldTakesOnlyValuesOfTheFieldsType) {
    const json record = json::parse(R"({
        "int": 12, "negative": -3, "big": 10000000000, "float": 2.5, "wholeFloat": 3.0,
        "bool": true, "text": "hi", "null": null, "array": [1, 2], "mixed": [1, "a"],
        "huge": 1e300, "object": {"int": 1}
    })");

    int i = 99;
    EXPECT_TRUE(ReadField(record, "int", i));
    EXPECT_EQ(i, 12);
    // The variable is reset before each key, so a failed read that still wrote something would
    // show. The value of "big" is beyond a 32-bit int, and 3.0 is refused although it is whole.
    for (const char* key :
         {"missing", "big", "float", "wholeFloat", "bool", "text", "null", "array", "object"}) {
        i = 99;
        EXPECT_FALSE(ReadField(record, key, i)) << key;
        EXPECT_EQ(i, 99) << key;
    }

    unsigned u = 7;
    EXPECT_FALSE(ReadField(record, "negative", u));
    EXPECT_EQ(u, 7u);
    std::int64_t wide = 0;
    EXPECT_TRUE(ReadField(record, "big", wide));
    EXPECT_EQ(wide, 10000000000);

    float f = -1;
    EXPECT_TRUE(ReadField(record, "float", f));
    EXPECT_EQ(f, 2.5f);
    // Integers are accepted for a float, though floats are not accepted for an integer.
    EXPECT_TRUE(ReadField(record, "int", f));
    EXPECT_EQ(f, 12.0f);
    f = -1;
    // 1e300 is above the largest float, about 3.4e38, so it is refused rather than turned into
    // infinity; a double takes it below.
    for (const char* key : {"huge", "bool", "text", "null"}) {
        EXPECT_FALSE(ReadField(record, key, f)) << key;
        EXPECT_EQ(f, -1.0f) << key;
    }
    double d = 0;
    EXPECT_TRUE(ReadField(record, "huge", d));
    EXPECT_EQ(d, 1e300);

    bool b = false;
    EXPECT_TRUE(ReadField(record, "bool", b));
    EXPECT_TRUE(b);
    b = false;
    EXPECT_FALSE(ReadField(record, "int", b));
    EXPECT_FALSE(b);

    std::string s = "default";
    EXPECT_FALSE(ReadField(record, "int", s));
    EXPECT_EQ(s, "default");
    EXPECT_TRUE(ReadField(record, "text", s));
    EXPECT_EQ(s, "hi");

    std::vector<int> v = {5};
    EXPECT_TRUE(ReadField(record, "array", v));
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    v = {5};
    // The first element fits and the second does not. The old content must stay whole, with no
    // half-read {1} left behind.
    EXPECT_FALSE(ReadField(record, "mixed", v));
    EXPECT_EQ(v, (std::vector<int>{5}));
}

TEST(JsonTest, ReadFieldOnANonObjectKeepsTheDefault) {
    for (const json& value : {json(nullptr), json(3), json::array({1}), json("text")}) {
        int i = 4;
        EXPECT_FALSE(ReadField(value, "int", i));
        EXPECT_EQ(i, 4);
    }
    // A list holding one pair that starts with a string becomes an object, here {"int":8}.
    const OrderedJson ordered = {{"int", 8}};
    int i = 0;
    EXPECT_TRUE(ReadField(ordered, "int", i));
    EXPECT_EQ(i, 8);
}

TEST(JsonTest, OrderedRecordsAreWrittenInDeclarationOrder) {
    OrderedJson record;
    record["originalMeshData"] = OrderedJson::array();
    record["damagedMeshData"] = OrderedJson::array();
    record["originalWheelData"] = OrderedJson::array();
    record["damagedWheelData"] = OrderedJson::array();
    record["lightData"] = {true, false};
    // Sorted keys would put damagedMeshData first, so the exact text proves that insertion order
    // is kept.
    EXPECT_EQ(engine::WriteJson(record),
              R"({"originalMeshData":[],"damagedMeshData":[],"originalWheelData":[],)"
              R"("damagedWheelData":[],"lightData":[true,false]})");
}

TEST(JsonTest, WritingInvalidUtf8NeverThrows) {
    engine::Debug::Capture log;
    const json record = {{"name", "Bus\xff"}};
    std::string text;
    EXPECT_NO_THROW(text = engine::WriteJson(record));
    // The stray byte is replaced by U+FFFD, written as EF BF BD in UTF-8. The library's default
    // dump would throw on it instead.
    EXPECT_EQ(text, "{\"name\":\"Bus\xef\xbf\xbd\"}");
    const auto back = ParseJson(text, "the record");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
