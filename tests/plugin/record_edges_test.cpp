// The kept record at its edges: written into a buffer of just its size or one byte less, never past it; and a
// kept weapon whose thrown mark is neither yes nor no is never taken for a thrown weapon.
#include "plugin/script_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vestora {
namespace {

ScriptRecord armedRecord(bool thrown) {
    ScriptRecord r;
    r.hotkey = 120;
    r.switching.returnModel = 0x9B22DBAF;
    r.switching.restorePending = true;
    r.switching.snapshotA.push(CarriedWeapon{0x1234, 0x1B06D571, 120, 3, 0x1F, false});
    r.switching.snapshotB.push(CarriedWeapon{0, 0x93E220BD, 25, 0, 0, thrown});
    return r;
}

std::string text(const ScriptRecord& r) {
    std::vector<char> buffer(1 << 16);
    formatRecord(r, buffer.data(), buffer.size());
    return buffer.data();
}

TEST(RecordEdgesTest, ABufferOfJustTheTextsSizeOrLessIsNeverWrittenPast) {
    const ScriptRecord r = armedRecord(true);
    const std::string whole = text(r);
    constexpr char kGuard = '#';
    for (std::size_t size : {whole.size() + 1, whole.size(), whole.size() - 1, std::size_t{1}}) {
        SCOPED_TRACE("a buffer of " + std::to_string(size) + " bytes for a text of " +
                     std::to_string(whole.size()));
        std::vector<char> buffer(size + 8, kGuard);
        formatRecord(r, buffer.data(), size);
        for (std::size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], kGuard) << "byte " << i;
        const char* end = static_cast<const char*>(std::memchr(buffer.data(), '\0', size));
        ASSERT_NE(end, nullptr) << "the text ends inside the buffer";
        ScriptRecord back;
        if (size == whole.size() + 1) {
            EXPECT_EQ(std::string(buffer.data()), whole);
            ASSERT_TRUE(parseRecord(buffer.data(), back));
            EXPECT_EQ(back, r);
        } else if (size > 1) {
            // No room for the whole: the weapons are left out, the rest is kept.
            ASSERT_TRUE(parseRecord(buffer.data(), back)) << buffer.data();
            EXPECT_TRUE(back.switching.restorePending);
            EXPECT_EQ(back.switching.returnModel, r.switching.returnModel);
            EXPECT_EQ(back.switching.snapshotB.count, 0);
        }
    }
}

// Where the thrown mark is written: the one place the texts of a thrown and a held weapon differ.
std::size_t thrownMarkAt(const std::string& thrown, const std::string& held) {
    EXPECT_EQ(thrown.size(), held.size());
    std::size_t at = std::string::npos;
    for (std::size_t i = 0; i < thrown.size() && i < held.size(); ++i) {
        if (thrown[i] == held[i]) continue;
        EXPECT_EQ(at, std::string::npos) << "the texts differ in more than the mark";
        at = i;
    }
    return at;
}

TEST(RecordEdgesTest, AThrownMarkOtherThanYesOrNoIsNeverTakenAsThrown) {
    const std::string thrown = text(armedRecord(true));
    const std::size_t at = thrownMarkAt(thrown, text(armedRecord(false)));
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(thrown[at], '1');
    for (const char mark : {'2', '3', '9', 'f'}) {
        SCOPED_TRACE(std::string("thrown mark ") + mark);
        std::string damaged = thrown;
        damaged[at] = mark;
        ScriptRecord back;
        if (!parseRecord(damaged.c_str(), back)) continue; // refused whole: fine
        for (const CarriedWeapon& carried : back.switching.snapshotB)
            EXPECT_FALSE(carried.weapon == 0x93E220BD && carried.thrown) << "the damaged entry was taken";
    }
}

} // namespace
} // namespace vestora
