// The queue on disk: every record is in the journal before LogEvent
// returns, survives a restart, is flushed within a second and at pause, and
// the queue keeps its size; a damaged journal keeps its sound records.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "GrowthLogTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "services/growthlog/GrowthLogJournal.h"

namespace ZembrantTest {
namespace {

using VexilFramework::Analytics::GrowthLogJournal;

// Checks the queue and its journal file from both ends: through the client's in-memory entries and
// through the text on disk. Most tests go offline first, so that records stay queued, then log,
// step or restart, and look at what is left. Restarting needs Initialized again before the client
// takes up its journal. The parser tests use GrowthLogJournal directly on hand-written text,
// without a running client.
class GrowthLogQueueTest : public GrowthLogTest {
protected:
    std::filesystem::path JournalPath() const { return DataDir() / GrowthLogJournal::FILE_NAME; }
    std::string JournalText() const { return Engine::Files::ReadText(JournalPath()).value_or(""); }
    // Reachability and endpoint are set anew after the restart, so a test that was offline can
    // send; the caller still has to call Initialized.
    void RestartOnline() {
        Restart();
        Engine::Application::SetReachabilityForTests(Engine::Reachability::ViaLocalNetwork);
        SetEndpoint(HOST);
    }
    // Counts frames at 60 per second plus one to get past the mark: 1.0 gives 61, 2 gives 121.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0) + 1; }
};

TEST_F(GrowthLogQueueTest, ARecordIsInTheJournalBeforeLogEventReturns) {
    Initialized();
    LogNumbered(1);
    std::string text = JournalText();
    // Event parameters are stored as text, hence the quotes around the 1; the record stands in its
    // line as plain JSON, not as an escaped string.
    EXPECT_NE(text.find("\"seq\":\"1\""), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(GrowthLogQueueTest, OfflineRecordsArriveOldestFirstAfterARestartWithTheirKeys) {
    Engine::Application::SetReachabilityForTests(Engine::Reachability::NotReachable);
    Initialized();
    for (int seq = 1; seq <= 3; ++seq)
        LogNumbered(seq);
    std::vector<std::string> keys;
    // Taken before the restart, so the comparison below shows that the keys come back from the
    // journal and are not made anew.
    for (const auto& entry : Client().Journal()->Entries())
        keys.push_back(entry.key);
    RestartOnline();
    Initialized();
    ASSERT_TRUE(StepUntilSeen(3));
    auto requests = _service.Requests();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(SeqOf(requests[i].Json()), static_cast<int>(i) + 1);
        EXPECT_EQ(requests[i].Header("Idempotency-Key"), keys[i]);
    }
    // A request the service has seen may not yet be settled in the client. Restarting before the
    // queue is empty could rightly send the record again.
    ASSERT_TRUE(StepUntilAnswered([&] { return QueueCount() == 0; }));
    RestartOnline();
    Initialized();
    // 121 frames give a wrongly kept record time to be sent.
    Step(Frames(2));
    EXPECT_EQ(_service.Count(), 3u) << "an accepted record is not sent again";
}

TEST_F(GrowthLogQueueTest, TheJournalIsFlushedWithinASecondAndAtPause) {
    // Offline, so no accepted record writes its removal meanwhile.
    Engine::Application::SetReachabilityForTests(Engine::Reachability::NotReachable);
    Initialized();
    LogNumbered(1);
    // Written is not yet flushed: the line is in the file when LogEvent returns, but the flush
    // follows later.
    EXPECT_TRUE(Client().Journal()->HasUnflushed());
    Step(Frames(1.0) + 1);
    EXPECT_FALSE(Client().Journal()->HasUnflushed());
    LogNumbered(2);
    Engine::Runtime::DeliverPause(true);
    // One frame after the pause is far less than the second the timed flush may take, so the pause
    // must have caused this one.
    Step();
    EXPECT_FALSE(Client().Journal()->HasUnflushed());
    Engine::Runtime::DeliverPause(false);
}

TEST_F(GrowthLogQueueTest, PastAThousandRecordsTheOldestGoWithOneLineCountingThem) {
    Engine::Application::SetReachabilityForTests(Engine::Reachability::NotReachable);
    Initialized();
    for (int seq = 1; seq <= 1003; ++seq)
        LogNumbered(seq);
    EXPECT_EQ(QueueCount(), 1000u);
    // 1003 records less the 1000 kept drop numbers 1 to 3, so number 4 is now the oldest.
    EXPECT_EQ(SeqOf(Engine::Json::parse(Client().Journal()->Oldest()->body)), 4);
    // The count is logged after some frames, which gathers the three drops into one line.
    Step(Frames(1.0) + 1);
    EXPECT_TRUE(
        Log().Contains("[VEXIL] The growth log queue is full; its 3 oldest records were dropped."));
    // The journal holds what the queue holds.
    RestartOnline();
    // RestartOnline has just made the network reachable; this must precede Initialized, or the
    // queue would begin to drain.
    Engine::Application::SetReachabilityForTests(Engine::Reachability::NotReachable);
    Initialized();
    LogNumbered(1004);
    EXPECT_EQ(QueueCount(), 1000u);
    // The restart brought back 4 to 1003; adding 1004 pushes out number 4.
    EXPECT_EQ(SeqOf(Engine::Json::parse(Client().Journal()->Oldest()->body)), 5);
}

TEST_F(GrowthLogQueueTest, TheQueueHoldsAtMostAMegabyteOfRecords) {
    Engine::Application::SetReachabilityForTests(Engine::Reachability::NotReachable);
    Initialized();
    const std::string filler(4000, 'f');
    // 400 records of over 4000 bytes each come to more than 1.6 million bytes, well past the
    // limit, while their number stays below the 1000-record limit.
    for (int seq = 1; seq <= 400; ++seq) {
        auto builder = VexilFramework::Analytics::GrowthEventParmsBuilder::Create();
        builder->Add("seq", seq).Add("filler", filler);
        Manager().LogEvent("numbered", false, builder);
    }
    EXPECT_LE(Client().Journal()->Bytes(), GrowthLogJournal::MAX_BYTES);
    // A record is smaller than 5000 bytes, so a gap that large would mean more records were
    // dropped than needed.
    EXPECT_GT(Client().Journal()->Bytes(), GrowthLogJournal::MAX_BYTES - 5000);
    EXPECT_LT(QueueCount(), 400u);
    EXPECT_EQ(SeqOf(Engine::Json::parse(Client().Journal()->Entries().back().body)), 400);
}

TEST_F(GrowthLogQueueTest, AJournalThatCannotBeWrittenKeepsRecordsInMemoryWithOneWarning) {
    // Fails just the append stage; other file operations go on working.
    Engine::Files::SetFailureHookForTests(
        [](std::string_view stage, const auto&) { return stage == "append"; });
    Initialized();
    LogNumbered(1);
    LogNumbered(2);
    EXPECT_EQ(QueueCount(), 2u);
    auto warnings = Log().Texts(Engine::LogLevel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                         "[VEXIL] The growth log journal cannot be written; records wait in "
                         "memory only."),
              1);
    Engine::Files::SetFailureHookForTests(nullptr);
    // Records that never reached the disk are still sent from memory.
    ASSERT_TRUE(StepUntilSeen(2));
}

// A journal written by hand: two sound records among every kind of damage.
std::string DamagedJournal() {
    std::string good1 =
        GrowthLogJournal::RecordLine("k-1", R"({"Userid":"u1","EventName":"a","seq":1})");
    std::string good2 = GrowthLogJournal::RecordLine("k-2", R"({"Userid":"u1","EventName":"b"})");
    // Order matters here: the repeat must follow its first copy, and the torn line must be last
    // and lack its newline.
    return good1 +                 // sound
           "this is not json\n" +  // garbage
           good1 +                 // a repeat
           R"({"v":2,"k":"k-9","r":{"EventName":"future"}})"
           "\n" +  // another version
           R"({"v":1,"k":"bad key!","r":{}})"
           "\n" +  // a key that is not one
           R"({"v":1,"k":"k-8","r":"not an object"})"
           "\n" +  // a record that is not one
           "\n" +  // an empty line
           std::string(40, '[') +
           "\n" +                                          // nested too deep
           good2 +                                         // sound
           R"({"v":1,"k":"k-3","r":{"EventName":"torn")";  // torn end
}

TEST(GrowthLogJournalTest, ReadingKeepsTheSoundRecordsInOrderAndCountsTheRest) {
    auto contents = GrowthLogJournal::Parse(DamagedJournal());
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[0].key, "k-1");
    EXPECT_EQ(contents.entries[0].body, R"({"Userid":"u1","EventName":"a","seq":1})")
        << "byte for byte";
    EXPECT_EQ(contents.entries[1].key, "k-2");
    // Garbage, repeat, other version, bad key, non-object record, empty line, deep nesting and
    // torn end: the empty line and the repeat count as well, and the torn end is counted here
    // besides setting tornEnd.
    EXPECT_EQ(contents.damaged, 8u);
    EXPECT_TRUE(contents.tornEnd);
}

TEST(GrowthLogJournalTest, ARemovalTakesItsRecordOut) {
    std::string text = GrowthLogJournal::RecordLine("a", "{}") +
                       GrowthLogJournal::RecordLine("b", "{}") +
                       GrowthLogJournal::RemovalLine("a") + GrowthLogJournal::RemovalLine("zz");
    auto contents = GrowthLogJournal::Parse(text);
    ASSERT_EQ(contents.entries.size(), 1u);
    EXPECT_EQ(contents.entries[0].key, "b");
    // Removing the unknown key "zz" counts as a removal, not as damage.
    EXPECT_EQ(contents.removals, 2u);
    EXPECT_EQ(contents.damaged, 0u);
}

TEST_F(GrowthLogQueueTest, ADamagedJournalIsReadWithOneWarningAndRewrittenClean) {
    // The file must be in place before Initialize, which reads it.
    ASSERT_TRUE(Engine::Files::WriteAtomic(JournalPath(), DamagedJournal()));
    Manager().Initialize("u1");
    LogNumbered(3);
    // The two sound records from the file plus the one just logged.
    EXPECT_EQ(QueueCount(), 3u);
    EXPECT_TRUE(Log().Contains(
        "[VEXIL] The growth log journal had 8 damaged lines, which were skipped; 2 records wait "
        "to be sent."));
    auto reread = GrowthLogJournal::Parse(JournalText());
    EXPECT_EQ(reread.damaged, 0u) << "the torn end does not run into the next line";
    EXPECT_EQ(reread.entries.size(), 3u);
    ASSERT_TRUE(StepUntilSeen(3));
    // The stored text is sent as it stands, not parsed and written again, so even its number 1
    // stays unquoted.
    EXPECT_EQ(_service.Requests()[0].body, R"({"Userid":"u1","EventName":"a","seq":1})");
    EXPECT_EQ(_service.Requests()[0].Header("Idempotency-Key"), "k-1");
}

TEST_F(GrowthLogQueueTest, OnlyTheEndOfAHugeJournalIsRead) {
    {
        // The enclosing block closes the stream, so the whole file is on disk before the client
        // opens it.
        std::ofstream out(JournalPath(), std::ios::binary);
        std::string junk(1024 * 1024, 'j');
        junk.back() = '\n';
        // Six lines of 1 MiB each put the one sound record behind 6 MiB of junk.
        for (int i = 0; i < 6; ++i)
            out << junk;
        out << GrowthLogJournal::RecordLine("k-last", R"({"EventName":"last"})");
    }
    Engine::Application::SetReachabilityForTests(Engine::Reachability::NotReachable);
    Initialized();
    LogNumbered(1);
    ASSERT_EQ(QueueCount(), 2u);
    EXPECT_EQ(Client().Journal()->Oldest()->key, "k-last");
    EXPECT_LT(std::filesystem::file_size(JournalPath()), 4096u) << "rewritten without the junk";
}

TEST_F(GrowthLogQueueTest, SentRecordsDoNotLetTheJournalGrowWithoutEnd) {
    Initialized();
    for (int seq = 1; seq <= 300; ++seq)
        LogNumbered(seq);
    ASSERT_TRUE(StepUntilAnswered([&] { return QueueCount() == 0; }, std::chrono::seconds(30)));
    // Every sent record adds a removal to the file, so the size stays below this bound only if the
    // journal is rewritten once the queue is empty.
    EXPECT_LT(std::filesystem::file_size(JournalPath()), GrowthLogJournal::COMPACT_EMPTY_BYTES);
}

}  // namespace
}  // namespace ZembrantTest
