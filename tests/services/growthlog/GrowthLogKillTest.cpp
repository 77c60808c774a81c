// A game killed at any moment loses no record it has logged: a child
// process logs records as fast as the service takes them and is killed at a
// random moment, over and over; in the end every record it reported logged
// has reached the server, and a record the server saw twice came with the
// same key both times.
//
// The child is this test program itself, started again with the child test
// alone; 20 kills keep the test to some seconds, also under the sanitizers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "GrowthLogTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "support/HttpsTestServer.h"

namespace ZembrantTest {
namespace {

using namespace std::chrono_literals;

// Pairs a parent test with a child copy of the program, joined by environment variables, a pipe
// and one data directory. The child logs a record, then writes its number to the pipe; RunAndKill
// collects the numbers, kills the child and drains the pipe. Each child finds the journal its
// predecessor left. After the last kill the parent starts the client on that directory, waits for
// an empty queue and checks the server's requests against the collected numbers.
constexpr int KILLS = 20;
// Keeps the numbers of different runs apart: run 2 starts at 200000 and, with at most 4000
// records, ends by 203999.
constexpr int SEQ_PER_RUN = 100000;
constexpr const char* ENV_DIR = "ZEMBRANT_KILL_CHILD_DIR";
constexpr const char* ENV_HOST = "ZEMBRANT_KILL_CHILD_HOST";
constexpr const char* ENV_CA = "ZEMBRANT_KILL_CHILD_CA";
constexpr const char* ENV_RUN = "ZEMBRANT_KILL_CHILD_RUN";
constexpr const char* ENV_FD = "ZEMBRANT_KILL_CHILD_FD";
constexpr int CHILD_FD = 3;

// An unset variable gives an empty string, so callers can read the first character or pass the
// result to atoi without a null check.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

// The child: logs numbered records, reporting each once LogEvent returned.
TEST(GrowthLogKillChild, LogsUntilKilled) {
    if (Env(ENV_DIR)[0] == '\0')
        GTEST_SKIP() << "run by GrowthLogKillTest only";
    Engine::Log::SetConsoleEnabled(false);
    Engine::Clock::SetFake(FakeEpoch(), 0);
    Engine::RuntimeConfig config;
    // The same directory in every run, so a child takes up the records that the one killed before
    // it left behind.
    config.dataDir = Env(ENV_DIR);
    config.seed = 1;
    config.language = Engine::SystemLanguage::English;
    config.contentRoots = {BinaryDir() / "content", SourceDir() / "content"};
    config.resourceRoots = {BinaryDir() / "content" / "resources",
                            SourceDir() / "content" / "resources"};
    std::string error;
    ASSERT_TRUE(Engine::Runtime::Initialize(config, error)) << error;
    Engine::Application::SetReachabilityForTests(Engine::Reachability::ViaLocalNetwork);
    Engine::Http::SetTrustedCaFileForTests(Env(ENV_CA));
    auto* analytics = VexilFramework::Analytics::VexilAnalyticsConfig::Instance();
    analytics->SetServerDomains(Env(ENV_HOST), Env(ENV_HOST));
    analytics->SetJwtToken("kill-test-token");
    Engine::Time::SetTimeScale(0.0f);
    auto* manager = Quarn::Analytics::GrowthLogManager::Instance();
    manager->Initialize("kill-test");
    const int fd = std::atoi(Env(ENV_FD));
    const int run = std::atoi(Env(ENV_RUN));
    // If the parent dies, the child gets another parent process and getppid changes, which ends
    // the loop instead of leaving a stray process logging.
    const pid_t parent = getppid();
    for (int i = 0; i < 4000 && getppid() == parent; ++i) {
        int seq = run * SEQ_PER_RUN + i;
        auto builder = VexilFramework::Analytics::GrowthEventParmsBuilder::Create();
        builder->Add("seq", seq);
        manager->LogEvent("numbered", false, builder);
        std::string line = std::to_string(seq) + "\n";
        // Must come after LogEvent. A kill between the two leaves a logged record unreported,
        // which the parent tolerates; in the other order a number could be reported for a record
        // that was not yet logged.
        if (write(fd, line.data(), line.size()) < 0)
            break;
        // Stepping lets sending go on between records, so the kill can also land in the middle of
        // a request or a removal.
        Engine::Runtime::Step();
        std::this_thread::sleep_for(3ms);
    }
    Engine::Runtime::Shutdown();
}

class GrowthLogKillTest : public GrowthLogTest {
protected:
    // Puts the parent's own runtime on the children's directory, which lets the final start read
    // their journal.
    void Configure(Engine::RuntimeConfig& config) override { config.dataDir = _shared.Path(); }

    // Starts the child and kills it at a random moment after its first
    // record; returns the numbers it reported.
    std::vector<int> RunAndKill(int run, std::mt19937& random) {
        int pipeFds[2];
        EXPECT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        std::vector<std::string> env = {std::string(ENV_DIR) + "=" + _shared.Path().string(),
                                        std::string(ENV_HOST) + "=" + _server.HostAndPort(),
                                        std::string(ENV_CA) + "=" + _caFile.string(),
                                        std::string(ENV_RUN) + "=" + std::to_string(run),
                                        std::string(ENV_FD) + "=" + std::to_string(CHILD_FD)};
        for (char** item = environ; *item != nullptr; ++item)
            env.emplace_back(*item);
        // The pointers refer into the strings of env, so env must be complete first and stay
        // unchanged until execve. Building everything before the fork also leaves the new process
        // nothing to allocate.
        std::vector<char*> envp;
        for (auto& item : env)
            envp.push_back(item.data());
        envp.push_back(nullptr);
        std::string exe = "/proc/self/exe";
        std::string filter = "--gtest_filter=GrowthLogKillChild.LogsUntilKilled";
        char* argv[] = {exe.data(), filter.data(), nullptr};
        pid_t pid = fork();
        if (pid == 0) {
            // The copy made by dup2 does not carry the close-on-exec flag, so it survives execve
            // while the original pipe ends close.
            dup2(pipeFds[1], CHILD_FD);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execve(exe.c_str(), argv, envp.data());
            // Reached when execve fails. _exit skips the exit handlers and buffered output
            // inherited from the parent.
            _exit(127);
        }
        // The parent must give up its write end, or the pipe would never report its end and the
        // draining loop below would not finish.
        close(pipeFds[1]);
        std::vector<int> reported;
        std::string pending;
        // Reads for at most the given span. Returns true when the time is up with the pipe still
        // open, false at the end of the pipe or on a read error.
        auto readFor = [&](std::chrono::milliseconds span) {
            auto until = std::chrono::steady_clock::now() + span;
            for (;;) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    until - std::chrono::steady_clock::now());
                pollfd wait{pipeFds[0], POLLIN, 0};
                if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0)
                    return true;
                char buffer[4096];
                ssize_t n = read(pipeFds[0], buffer, sizeof(buffer));
                if (n <= 0)
                    return false;
                pending.append(buffer, static_cast<size_t>(n));
                // A read can end inside a line. From "100000\n1000" this reports 100000 and keeps
                // "1000" until the rest arrives.
                for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                    reported.push_back(std::stoi(pending.substr(0, end)));
                    pending.erase(0, end + 1);
                }
            }
        };
        // Until the first record, then a random while longer.
        auto start = std::chrono::steady_clock::now();
        // Starting up takes the child a varying time, so the random delay counts from its first
        // record. Gives up after 20 s, or at once if the child has closed the pipe.
        while (reported.empty() && std::chrono::steady_clock::now() - start < 20s) {
            if (!readFor(50ms))
                break;
        }
        readFor(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 60)(random)));
        kill(pid, SIGKILL);
        // Numbers still in the pipe were written before the kill and count as logged. A true
        // result means only that a second passed, so this goes on to the end of the pipe.
        while (readFor(1s)) {
        }
        close(pipeFds[0]);
        int status = 0;
        // Reaps the child and makes sure it is gone before the next run opens the same directory.
        waitpid(pid, &status, 0);
        return reported;
    }

    TempDir _shared{MemoryTempBase()};
    TempDir _folder;
    HttpsTestServer _server;
    std::filesystem::path _caFile;
};

TEST_F(GrowthLogKillTest, NoLoggedRecordIsLostAndARepeatRepeatsItsKey) {
    _server.Start();
    _caFile = _server.Certificates().WriteCaFile(_folder.Path());
    // A fixed seed repeats the same kill delays in every test run, though process timing still
    // varies.
    std::mt19937 random(20260101);
    std::set<int> logged;
    for (int run = 1; run <= KILLS; ++run) {
        // Now and then the service stalls, so records pile up to be resent.
        ScriptedAnswer answer = ScriptedAnswer::Status(run % 4 == 0 ? 503 : 200);
        // Runs 4, 8, 12, 16 and 20 answer 503, and every third run is 20 ms slow; run 12 is both.
        // As run 20 refuses its records, the last start has something to send.
        answer.delay = std::chrono::milliseconds(run % 3 == 0 ? 20 : 0);
        _server.SetDefaultAnswer(answer);
        for (int seq : RunAndKill(run, random))
            logged.insert(seq);
    }
    // Without this, children that never started would let the loss check pass with nothing to
    // check.
    ASSERT_FALSE(logged.empty());

    // A last start of the game sends whatever was left.
    _server.SetDefaultAnswer(ScriptedAnswer::Status(200));
    Engine::Http::SetTransportForTests(nullptr);
    Engine::Http::SetTrustedCaFileForTests(_caFile);
    SetEndpoint(_server.HostAndPort());
    Engine::Time::SetTimeScale(0.0f);
    Client().Policy().backoffCapSeconds = 0.0;
    Manager().Initialize("kill-test");
    ASSERT_TRUE(StepUntilAnswered([&] { return QueueCount() == 0; }, 60s));

    // Two views of the same requests: one finds a record sent under several keys, the other a key
    // shared by several records.
    std::map<int, std::set<std::string>> keysOfSeq;
    std::map<std::string, std::set<int>> seqsOfKey;
    for (const auto& request : _server.Requests()) {
        Engine::Json record = Engine::Json::parse(request.body);
        int seq = SeqOf(record);
        keysOfSeq[seq].insert(request.Header("idempotency-key"));
        seqsOfKey[request.Header("idempotency-key")].insert(seq);
    }
    // Checked in one direction: the server may hold a record whose number the child had no time to
    // report.
    for (int seq : logged)
        EXPECT_TRUE(keysOfSeq.count(seq)) << "record " << seq << " was logged and is lost";
    for (const auto& [seq, keys] : keysOfSeq)
        EXPECT_EQ(keys.size(), 1u) << "record " << seq << " came with different keys";
    for (const auto& [key, seqs] : seqsOfKey)
        EXPECT_EQ(seqs.size(), 1u) << "key " << key << " named different records";
    // A full queue drops its oldest records by design, and such a loss would look like one caused
    // by a kill.
    EXPECT_FALSE(Log().ContainsSubstring("were dropped")) << "the queue never overflowed";
}

}  // namespace
}  // namespace ZembrantTest
