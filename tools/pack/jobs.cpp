/*
 * Makes only those assets whose recipe has changed since the last run. run_jobs() compares the
 * jobs with a ledger of hashes kept in the asset folder, removes what no longer has a job, and
 * shares the rest out among threads. The threads draw indices from one atomic counter, and a mutex
 * guards the new ledger and the progress count. The ledger is written last, after all threads have
 * joined.
 */
#include "jobs.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace pack {
namespace {

namespace fs = std::filesystem;

/// For each asset, a hash of the recipe it was made from.
using Ledger = std::map<std::string, std::size_t>;

Ledger read_ledger(const fs::path& path) {
    Ledger ledger;
    std::ifstream file(path);
    std::size_t hash = 0;
    // The name is the rest of the line and may hold spaces; ignore() drops the one after the hash.
    // A missing file gives an empty ledger, so everything is due.
    for (std::string name; file >> hash && std::getline(file.ignore(), name);) ledger[name] = hash;
    return ledger;
}

void write_ledger(const fs::path& path, const Ledger& ledger) {
    std::ofstream file(path);
    for (const auto& [name, hash] : ledger) file << hash << ' ' << name << '\n';
}

// A terminal gets one line that is redrawn. Elsewhere 250 jobs print at 100, 200 and 250. Called
// with the tally locked.
void show_progress(std::size_t done, std::size_t total) {
    if (isatty(STDOUT_FILENO) != 0) {
        std::printf("\rMaking pictures and sounds: %zu of %zu%s", done, total, done == total ? "\n" : "");
    } else if (done == total || done % 100 == 0) {
        std::printf("Making pictures and sounds: %zu of %zu\n", done, total);
    }
    std::fflush(stdout);
}

/// Makes the asset aside and moves it in, so that an interrupted build leaves no half-written file.
void make(const Job& job, const fs::path& workbench, const fs::path& folder) {
    const fs::path target = folder / job.name;
    const fs::path file = workbench / ("asset" + target.extension().string());
    fs::create_directories(workbench);
    job.make(file);
    fs::create_directories(target.parent_path());
    // The workbench lies inside the asset folder, as a rename cannot cross file systems. If the
    // maker throws, the old asset is still in place.
    fs::rename(file, target);
}

}  // namespace

bool run_jobs(const std::vector<Job>& jobs, const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path ledger_path = folder / ".ledger";
    const Ledger before = read_ledger(ledger_path);

    Ledger after;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        // std::hash is only promised to be stable within one run. A different value later merely
        // makes the asset again.
        const std::size_t hash = std::hash<std::string>{}(job.recipe);
        // Thrown before anything is made or removed.
        if (!after.emplace(job.name, hash).second) {
            throw std::runtime_error(job.source.string() + ": " + job.name + " is defined twice");
        }
        const auto made = before.find(job.name);
        if (made == before.end() || made->second != hash || !fs::exists(folder / job.name)) due.push_back(&job);
    }
    // Goes by the old ledger, so files that no run has recorded are left alone.
    for (const auto& [name, hash] : before) {
        if (!after.contains(name)) fs::remove(folder / name);
    }

    const fs::path workshop = folder / ".work";
    std::atomic<std::size_t> next = 0;
    std::mutex tally;
    std::size_t done = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < due.size(); i = next++) {
            const Job& job = *due[i];
            try {
                make(job, workshop / std::to_string(i), folder);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(tally);
                std::fprintf(stderr, "pack: %s: %s: %s\n", job.source.c_str(), job.name.c_str(), error.what());
                // Without an entry the job is due again next time, and the count at the end comes
                // out short. The lock above ends with this block, before the same mutex is taken
                // below.
                after.erase(job.name);
            }
            const std::scoped_lock lock(tally);
            show_progress(++done, due.size());
        }
    };
    // hardware_concurrency() may return 0 when the number is not known.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    fs::remove_all(workshop);
    write_ledger(ledger_path, after);
    return after.size() == jobs.size();
}

}  // namespace pack
