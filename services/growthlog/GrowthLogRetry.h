#pragma once
// How the growth log sends: what an answer means for the record, and how
// long to wait before the next round after a failed one. A round is up to
// four attempts a second apart; failed rounds back off exponentially with a
// jitter drawn from the client's own seeded source, so devices that lost
// the service together do not return together.
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "engine/platform/Http.h"

namespace VexilFramework::Analytics {

struct GrowthLogSendPolicy {
    int attemptsPerRound = 4;
    double attemptGapSeconds = 1.0;
    double backoffBaseSeconds = 5.0;
    double backoffCapSeconds = 15.0 * 60.0;
    // The longest wait a service may ask for.
    double retryAfterCapSeconds = 60.0 * 60.0;
    // Failed rounds in which the service did answer, after which the record
    // is given up: an answer that never changes would block the queue.
    int maxAnsweredRoundsPerRecord = 8;
    long connectTimeoutMs = 10000;
    long timeoutMs = 20000;
    size_t maxResponseBytes = 16 * 1024;
    // How often a device without a network is asked again.
    double reachabilityCheckSeconds = 1.0;
};

enum class SendOutcome {
    Accepted,     // 2xx: the record is done
    Rejected,     // 4xx but 408 and 429: the service will never take it
    RateLimited,  // 429: the round ends; wait as the service says
    Failed,       // anything else: try again
};

SendOutcome ClassifyAnswer(const Engine::Http::Response& response);

// "Retry-After" as seconds or as an HTTP date, measured from `now`; nothing
// for a value that is neither. Never negative.
std::optional<double> ParseRetryAfter(std::string_view value,
                                      std::chrono::system_clock::time_point now);

class BackoffSchedule {
public:
    BackoffSchedule(uint64_t seed, double baseSeconds, double capSeconds)
        : _random(seed), _base(baseSeconds), _cap(capSeconds) {}

    // The wait after the n-th failed round in a row (n from 1): the ceiling
    // min(cap, base * 2^(n-1)), times a jitter in [0.5, 1).
    double NextDelay(int failedRounds);
    // The ceiling alone.
    double Ceiling(int failedRounds) const;

private:
    std::mt19937_64 _random;
    double _base;
    double _cap;
};

}  // namespace VexilFramework::Analytics
