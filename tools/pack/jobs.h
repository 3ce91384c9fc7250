#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pack {

/// How to make one asset.
struct Job {
    std::string name;
    std::filesystem::path source;
    /// All that the result depends on. The asset is made again only when this has changed.
    std::string recipe;
    /// Writes the asset to `file`. Its folder is the job's own, for files in between.
    std::function<void(const std::filesystem::path& file)> make;
};

/// Brings the folder up to date, on all cores, and drops what an earlier run made that has no job any more.
/// Returns false, having said why, if a job failed.
bool run_jobs(const std::vector<Job>& jobs, const std::filesystem::path& folder);

}  // namespace pack
